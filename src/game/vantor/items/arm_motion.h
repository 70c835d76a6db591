#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Engine {
class Animator;
}

namespace Vantor {

class InputManager;
class PlayerState;

// Tilts the weapon's model with the movement of the look.
class FirstPersonSway : public Engine::Component {
public:
    float swayAmount = 0;  // degrees for a unit of look input
    float rotationClamp = 0;
    float lerpSpeed = 0;
    float aimSwayMultiplier = 0;
    float swayMultiplier = 1;
    float xSwayMultiplier = 0, ySwayMultiplier = 0, zSwayMultiplier = 0;  // pitch, yaw and roll

    void AimSway(bool value) { swayMultiplier = value ? aimSwayMultiplier : 1; }

    void OnStart() override;
    void OnUpdate() override;

private:
    InputManager* _inputManager = nullptr;
    Engine::Vec2 _targetRot{0};
};

// Has the arms follow jumps and landings.
class FirstPersonItemHeadbob : public Engine::Component {
public:
    // The values of the animator's "State".
    static constexpr int IDLE = 0, JUMP = 4, LAND = 5;

    bool aiming = false;
    bool playMovementAnimations = true;

    void PlayJumpHeadbob();
    void PlayLandingHeadbob();
    void SetAnimation(int TransitionInt);

    void OnStart() override;
    void OnUpdate() override;

private:
    void GetAnimationClipsLenght(const Engine::Animator& animator);

    const PlayerState* _playerState = nullptr;
    Engine::Animator* _anim = nullptr;
    float _jumpClipLength = 0;
    float _landClipLength = 0;
    float _jumpSecondsLeft = 0;
    float _landSecondsLeft = 0;
};

}
