#pragma once

#include <vector>

#include "engine/ui/image.h"

namespace Orvandel {

// The parts of a prize card. All three sit on the card's own object and go by its yaw.

// Cross-fades the picture from its first face, at the leftmost yaw, to its second.
class SwitcherSprites final : public Engine::Component {
public:
    Engine::Image* image = nullptr;
    float maxAngle = 45;

    void OnLateUpdate() override;
};

// The card shines the more, the further it is turned.
class ImageRotationGlossController final : public Engine::Component {
public:
    std::vector<Engine::Image*> glossyImages;
    float maxAngle = 45;
    float maxAdditionalGloss = 1;
    float baseGlossIntensity = 0;

    void OnLateUpdate() override;
};

// Swings the card in when it appears, and lets the first finger turn it.
class RotateWithTouch final : public Engine::Component {
public:
    float maxYAngle = 45;
    float maxXAngle = 10;

    void OnEnable() override;
    void OnUpdate() override;

private:
    void Turn(Engine::Vec2 pixels);

    std::optional<int> _finger;
    Engine::Vec2 _previousTouchPosition{0};
};

}
