#pragma once

#include <vector>

#include "game/app/ui/ui_kit.h"

namespace Orvandel {

// Turns its object steadily, for the rays behind a prize.
class Spinner final : public Engine::UiComponent {
public:
    float degreesPerSecond = -9;

    void Refresh(const Engine::UiPlacement& placement, float seconds) override;

private:
    float _angle = 0;
};

// Slowly turning rays, in the colour that the image is given.
ImageWidget BuildRays(Widget parent, float size);

// A burst of paper from the centre of its rectangle.
class Confetti final : public Engine::UiComponent {
public:
    static constexpr int MAX_PIECES = 90;

    static Confetti& Build(Widget parent);
    void Burst(Engine::Color color, int pieces);

    void Refresh(const Engine::UiPlacement& placement, float seconds) override;
    void OnDisable() override;

private:
    struct Piece {
        Engine::Image* image;
        Engine::Vec2 velocity{0};
        float spin = 0;  // degrees a second
        float secondsLeft = 0;
    };

    std::vector<Piece> _pieces;
};

}
