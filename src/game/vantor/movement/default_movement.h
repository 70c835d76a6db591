#pragma once

#include "game/vantor/movement/player_controller.h"

namespace Vantor {

// Walking and running. The game keeps it disabled, as the holder of the speeds (m/s) and the forced-walk flags.
class DefaultMovement : public MovementModule {
public:
    float runSpeed = 0;
    float walkSpeed = 0;
    float strafeSpeed = 0;  // in the air
    float crouchSpeed = 0;
    float crouchStrafeSpeed = 0;
    float strafeControl = 0;  // the share of the steering that is kept in the air
    float speed = 0;
    bool forceWalkSpeed = false;  // while aiming
    bool canRun = false;
    bool canDefaultMove = false;
    bool forceWalkSpeedWhileFiring = false;
    Engine::Vec3 moveDir{0};
    bool invertForward = false;
    bool invertStrafe = false;

    bool IsWalkForced() const { return forceWalkSpeed || forceWalkSpeedWhileFiring; }
    void ResetLastMoveVector() { _lastMoveDir = Engine::Vec3(0); }

    void OnStart() override;
    void OnUpdate() override;

private:
    Engine::Vec3 MoveVector();
    float PickSpeed() const;
    void SteerInAir();

    Engine::Vec3 _strafeMoveVector{0};
    Engine::Vec3 _lastMoveDir{0};
};

}
