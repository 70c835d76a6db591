#pragma once

#include <optional>
#include <string_view>

#include "engine/ui/ui_component.h"

namespace Engine {

struct Sprite;

enum class ImageFill { None, FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };

// What to do when the rectangle's proportions are not the sprite's.
enum class ImageAspect { Stretch, Keep, Crop };

// A pool of light inside an image. Centre and radius are shares of the rectangle.
struct ImageGlow {
    Color color{0, 0, 0, 0};
    Vec2 center{0.5f};
    Vec2 radius{0.5f};
};

// A rectangle of `color`, or a sprite tinted by it. The shape fields need no texture and are sharp at any scale.
class Image : public Graphic {
public:
    static constexpr float ROUND = 1e6f;  // a corner radius that makes a circle or a pill

    const Sprite* sprite = nullptr;
    // Draw nothing, instead of a plain rectangle, while there is no sprite.
    bool needsSprite = false;
    ImageAspect aspect = ImageAspect::Stretch;
    // The sprite's rim, in texels, that keeps its size (one unit a texel) when the image stretches.
    Insets slices;

    float cornerRadius = 0;  // also clips the sprite
    float borderWidth = 0;   // inside the edge; a round image with a clear colour and a border is a ring
    Color borderColor{0, 0, 0, 0};
    float softness = 0;  // the width of a blurred edge, for shadows and halos
    // Multiplies `color` more and more toward the bottom edge.
    Color bottomTint{1, 1, 1, 1};
    ImageGlow glow;
    // Laid over the colour by a button, for its hover and pressed looks.
    Color overlay{0, 0, 0, 0};

    ImageFill fill = ImageFill::None;
    float fillAmount = 1;
    float fillStart = 0;  // where a radial fill begins, in degrees clockwise from the top

    // Setting either property turns the card shader on. "_ImageAlpha" (1 by default) cross-fades from
    // `secondSprite`, or from nothing, at 0 to `sprite` at 1; "_GlossIntensity" (0) sweeps a shine across.
    void SetFloat(std::string_view property, float value);
    float GetFloat(std::string_view property) const;
    const Sprite* secondSprite = nullptr;

    void Draw(DrawList& list, const UiPlacement& placement) override;

private:
    struct Card {
        float imageAlpha = 1;
        float gloss = 0;
    };

    std::optional<Card> _card;
};

}
