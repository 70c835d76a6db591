#pragma once

#include "engine/core/event.h"
#include "engine/scene/object.h"
#include "game/vantor/movement/player_controller.h"

// The package's own ways off the ground. The game's motor does their work, so they stay disabled.
namespace Vantor {

class Gravity : public MovementModule {
public:
    float gravityForce = 0;  // m/s², negative

    void ResetGravity() { _gravityVector = Engine::Vec3(0); }
    void OnLandResetGravity();

    void OnStart() override;
    void OnUpdate() override;

private:
    Engine::Vec3 _gravityVector{0};
};

class Jumping : public MovementModule {
public:
    int airJumps = 0;
    float jumpVelocity = 0;
    bool jumpWhileCrouching = false;
    Engine::Vec3 jumpDirection{0};
    bool forceJump = false;
    Engine::Event<> OnJump;

    void Jump();
    void ResetJumping();
    void SetMechanic(bool value) { mechanicEnabled = value; }

    void OnStart() override;

private:
    Engine::Vec3 _jumpVector{0};
    int _airJumps = 0;
};

class Climbing : public MovementModule {
public:
    bool canClimb = false;
    float climbingSpeed = 0;
    Engine::LayerMask climbingLayerMask = 0;

    void OnStart() override;
    void OnUpdate() override;

private:
    bool IsPressingIntoClimbableWall();
    void SetClimbing(bool isClimbing);

    bool _climbing = false;
    Engine::Vec3 _lastMoveDir{0};
};

// Whether the player could stand up, or jump, where he is.
bool HasHeadRoom(const PlayerController& controller);

}
