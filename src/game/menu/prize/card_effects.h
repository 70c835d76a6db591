#pragma once

#include <vector>

#include "engine/ui/image.h"

namespace Orvandel {

// The parts of a prize card. They all sit on the card's own object and go by its yaw.

// Cross-fades the picture from its first face, at the leftmost yaw, to its second.
class SwitcherSprites final : public Engine::Component {
public:
    Engine::Image* image = nullptr;
    float maxAngle = 45;

    void CloseItem(float duration);

    void OnCreate() override;
    void OnLateUpdate() override;
};

// The card's picture, of one face or two.
class UI_WinIcon final : public Engine::Component {
public:
    Orvandel::SwitcherSprites* SwitcherSprites = nullptr;

    void Refresh(const Engine::Sprite* spriteA, const Engine::Sprite* spriteB);
    void ResetRotate();
    void Close(float duration) { SwitcherSprites->CloseItem(duration); }
};

// The card shines the more, the further it is turned.
class ImageRotationGlossController final : public Engine::Component {
public:
    std::vector<Engine::Image*> glossyImages;
    float maxAngle = 45;
    float maxAdditionalGloss = 1;
    float baseGlossIntensity = 0;

    void OnCreate() override;
    void OnLateUpdate() override;
};

// Swings the card in when it appears, and lets the first finger turn it; the mouse does not.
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
