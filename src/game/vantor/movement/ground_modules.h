#pragma once

#include "engine/core/event.h"
#include "game/vantor/movement/player_controller.h"

// The package's own ways along the ground. The game has none of them, so they stay disabled.
namespace Vantor {

class Crouching : public MovementModule {
public:
    enum class CrouchMode { Hold, Toggle };

    CrouchMode crouchMode = CrouchMode::Hold;
    float crouchingSpeed = 1;  // per second
    float crouchHeight = 0;

    void Crouch(bool value);
    void SetMechanic(bool value) { mechanicEnabled = value; }

    void OnStart() override;
    void OnFixedUpdate() override;
    void OnLateUpdate() override;

private:
    float _targetHeight = 0;
    float _refHeight = 0;
    bool _isCrouching = false;
};

class Sliding : public MovementModule {
public:
    float slidingVelocity = 0;
    float slideDuration = 0;
    float slidingSpeedThreshold = 0;
    float timeBetweenSlides = 0;
    bool endOfSlideCancelsCrouch = false;
    Engine::Event<> OnSlide;

    void CheckForSlide();
    void CancelSlide();

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void AdvanceSlide();

    bool _slide = false;
    bool _reset = false;  // the default movement is owed its way back
    float _slideDuration = 0;
    float _slideTimer = 0;
    Engine::Vec3 _slideDirection{0};
};

class SlopeSliding : public MovementModule {
public:
    void OnStart() override { RegisterSlot(); }
    void OnUpdate() override;

private:
    Engine::Vec3 _slopeMoveVector{0};
};

}
