/*
 * Publishes a velocity from the input on the ground and from a remembered direction in the air.
 * Each update moves with the speed and air vector worked out by the previous one, then prepares
 * both for the next. MoveVector also refreshes moveDir, so it has to run before SteerInAir.
 */
#include "game/vantor/movement/default_movement.h"

#include "engine/physics/character_controller.h"
#include "engine/scene/object.h"
#include "game/vantor/input_manager.h"
#include "game/vantor/movement/collisions.h"
#include "game/vantor/movement/player_state.h"

namespace Vantor {

using namespace Engine;

namespace {
constexpr float NO_INPUT_SQUARED = 1e-10f;
constexpr float AIR_STEERING_DIVISOR = 10;
}

void DefaultMovement::OnStart() {
    canRun = canDefaultMove = mechanicEnabled = true;
    RegisterSlot();
    _playerController->collisions->OnLand.Listen(*this, [this] { ResetLastMoveVector(); });
    SwitchOffOnDeath();
}

void DefaultMovement::OnUpdate() {
    SetVelocityVector(mechanicEnabled ? MoveVector() : Vec3(0));
    speed = PickSpeed();
    SteerInAir();
}

Vec3 DefaultMovement::MoveVector() {
    const Collisions& collisions = *_playerController->collisions;
    const Vec2 input = _playerController->inputManager->moveInput * Vec2(invertStrafe ? -1 : 1, invertForward ? -1 : 1);
    moveDir = input.x * GetObject().Right() + input.y * GetObject().Forward();
    if (!collisions.isGrounded) return _strafeMoveVector;
    if (!canDefaultMove) return Vec3(0);
    const bool isTooSteep = collisions.slopeAngle > _playerController->characterController->SlopeLimit();
    // Following the slope keeps the step along the ground; on one too steep the move stays level
    // and does not aim up it. Normalizing last keeps the speed the same on either.
    return Normalized(ProjectOnPlane(moveDir, isTooSteep ? UP : collisions.slopeNormal)) * speed;
}

float DefaultMovement::PickSpeed() const {
    const Vec2 input = _playerController->inputManager->moveInput;
    if (LengthSquared(input) < NO_INPUT_SQUARED) return walkSpeed;
    const bool isCrouching = _playerController->playerState->crouching;
    if (!_playerController->collisions->isGrounded) return isCrouching ? crouchStrafeSpeed : strafeSpeed;
    if (isCrouching) return crouchSpeed;
    // Running needs forward input at least as large as the sideways one: (0.6, 0.8) runs, while
    // (0.8, 0.6) and any step backward walk.
    return IsWalkForced() || input.y < std::abs(input.x) ? walkSpeed : runSpeed;
}

void DefaultMovement::SteerInAir() {
    // On the ground the direction is replaced, so a jump sets out the way he was walking.
    if (_playerController->collisions->isGrounded) _lastMoveDir = moveDir;
    // With strafeControl at 1, a full sideways input adds a tenth to the old direction, turning it
    // about 6 degrees in one update.
    _lastMoveDir = Normalized(_lastMoveDir + moveDir * strafeControl / AIR_STEERING_DIVISOR);
    _strafeMoveVector = _lastMoveDir * speed;
}

}
