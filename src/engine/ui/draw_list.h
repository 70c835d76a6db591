#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace Engine {

struct Texture;

// What a batch asks of the shader (assets/shaders/ui.frag).
namespace UiFeature {
constexpr unsigned PICTURE = 1, SHAPE = 2, GLOW = 4, ARC = 8, CARD = 16, GLYPH = 32;
constexpr unsigned COMBINATIONS = 64;
}

// Premultiplied RGBA.
using PackedColor = std::array<uint8_t, 4>;
PackedColor Pack(Color color, float alpha);

struct UiVertex {
    Vec3 position{0};  // pixels times w, and w
    Vec2 uv{0};
    Vec2 secondUv{0};  // in a card's second picture, or in glow radii from the glow's centre
    Vec2 local{0};     // pixels from the shape's centre
    Vec4 shape{0};     // half width, half height, corner radius, border width; pixels
    // x is the sharpness of the edge. Glyph: y is the edge's level. Card: y is the cross-fade, z the gloss,
    // w whether there is a second picture. Arc: yz is the direction of its middle, w the cosine of its half.
    Vec4 effect{0};
    PackedColor color{}, glowColor{}, borderColor{};
};

// Corners in order round the quad, from the bottom left, counter-clockwise.
using UiQuad = std::array<UiVertex, 4>;
std::array<Vec2, 4> CornersOf(Rect area);

struct UiMaterial {
    unsigned features = 0;
    bool isOpaque = false;
    const Texture* picture = nullptr;
    const Texture* secondPicture = nullptr;
    Rect clip;

    bool operator==(const UiMaterial&) const = default;
};

// One frame of UI, ready for any graphics interface. Its buffers are reused from frame to frame.
class DrawList {
public:
    struct Batch {
        UiMaterial material;
        Rect bounds;
        std::vector<UiQuad> quads;
    };

    void Reset(Vec2 screenSize);

    // Opens the batch for the quads that follow, all inside `bounds`. It joins an earlier batch of the same material
    // if nothing drawn since is in the way.
    void Begin(const UiMaterial& material, Rect bounds);
    void Add(const UiQuad& quad) { _batches[_current].quads.push_back(quad); }

    // Tells the list that an opaque fill of `bounds` comes next. If that hides the screen, all before it is dropped.
    void NoteOpaque(Rect bounds);

    std::span<const Batch> Batches() const { return {_batches.data(), _count}; }
    // Nothing under the UI can be seen, so the 3D view need not be drawn.
    bool CoversScreen() const { return _coversScreen; }
    Vec2 ScreenSize() const { return _screenSize; }

private:
    std::vector<Batch> _batches;
    size_t _count = 0;
    size_t _current = 0;
    Vec2 _screenSize{0};
    bool _coversScreen = false;
};

}
