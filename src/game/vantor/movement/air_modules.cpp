/*
 * Each module turns its own state into one velocity and publishes it with SetVelocityVector, for
 * the controller to add to the others. Landing events from Collisions clear what gravity and
 * jumping have built up. Climbing takes control of the others: it switches competing modules off,
 * and lets Jumping push away from the wall without ground.
 */
#include "game/vantor/movement/air_modules.h"

#include "engine/physics/character_controller.h"
#include "game/vantor/input_manager.h"
#include "game/vantor/movement/collisions.h"
#include "game/vantor/movement/default_movement.h"
#include "game/vantor/movement/ground_modules.h"
#include "game/vantor/movement/player_state.h"

namespace Vantor {

using namespace Engine;

bool HasHeadRoom(const PlayerController& controller) {
    // aboveDistance is measured from the top of the present capsule, so the demand is half the
    // standing height plus the skin: 1.08 for a height of 2 and a skin of 0.08.
    return controller.collisions->aboveDistance >=
           controller.CCInitialHeight / 2 + controller.characterController->SkinWidth();
}

void Gravity::OnStart() {
    mechanicEnabled = true;
    RegisterSlot();
    _playerController->collisions->OnLand.Listen(*this, [this] { OnLandResetGravity(); });
}

void Gravity::OnUpdate() {
    // Being disabled also forgets the fall speed, so gravity starts from zero when it is enabled
    // again.
    if (!mechanicEnabled) return OnLandResetGravity();
    if (_playerController->collisions->isGrounded) return SetVelocityVector(Vec3(0));
    _gravityVector += UP * gravityForce * GetClock().DeltaTime();
    SetVelocityVector(_gravityVector);
}

void Gravity::OnLandResetGravity() {
    ResetGravity();
    SetVelocityVector(Vec3(0));
}

void Jumping::OnStart() {
    mechanicEnabled = true;
    jumpDirection = UP;
    _playerController->inputManager->onJumpInputDown.Listen(*this, [this] { Jump(); });
    RegisterSlot();
    _airJumps = airJumps;
    SwitchOffOnDeath();
    _playerController->collisions->OnLand.Listen(*this, [this] { ResetJumping(); });
}

void Jumping::Jump() {
    if (!mechanicEnabled) return SetVelocityVector(_jumpVector);
    if (_playerController->playerState->crouching && !jumpWhileCrouching) return;

    const bool hasHeadRoom = HasHeadRoom(*_playerController);
    // forceJump skips the tests for head room, ground and remaining air jumps. Otherwise a jump
    // from the ground is free and one in the air costs one: with airJumps at 1, the second press
    // in the air does nothing.
    if (!forceJump && !(hasHeadRoom && _playerController->collisions->isGrounded)) {
        if (!hasHeadRoom || _airJumps <= 0) return;
        // Without this the fall speed would eat the jump: falling at 8 with a jump of 5 would
        // still sink at 3.
        if (_playerController->gravity) _playerController->gravity->ResetGravity();
        --_airJumps;
    }
    // This stays constant until ResetJumping; it is the growing gravity vector that bends the path
    // down.
    _jumpVector = jumpVelocity * jumpDirection;
    SetVelocityVector(_jumpVector);
    OnJump.Raise();
}

void Jumping::ResetJumping() {
    _jumpVector = Vec3(0);
    SetVelocityVector(_jumpVector);
    _airJumps = airJumps;
}

void Climbing::OnStart() {
    mechanicEnabled = canClimb = true;
    _playerController->collisions->OnLand.Listen(*this, [this] { SetVelocityVector(Vec3(0)); });
    RegisterSlot();
}

void Climbing::OnUpdate() {
    const bool isClimbing = mechanicEnabled && IsPressingIntoClimbableWall();
    // The other modules are switched only when climbing starts or ends, not in every frame.
    if (isClimbing != _climbing) SetClimbing(isClimbing);
    if (!isClimbing) return SetVelocityVector(Vec3(0));

    const Vec2 input = _playerController->inputManager->moveInput;
    const Vec3 sideways = ProjectOnPlane(GetObject().Right(), _playerController->collisions->frontHit.normal);
    // Clamping keeps a diagonal input of (1, 1), about 1.41 long, from climbing faster than a
    // straight one.
    SetVelocityVector(ClampLength(sideways * input.x + UP * input.y, 1) * climbingSpeed);
    // A jump from the wall goes up and backward; SetClimbing restores plain UP afterwards.
    _playerController->jumping->jumpDirection = UP - GetObject().Forward();
}

bool Climbing::IsPressingIntoClimbableWall() {
    const Vec2 input = _playerController->inputManager->moveInput;
    // The last direction survives a released stick, so the player hangs on the wall instead of
    // dropping.
    if (input != Vec2(0)) _lastMoveDir = input.x * GetObject().Right() + input.y * GetObject().Forward();

    const Collisions& collisions = *_playerController->collisions;
    const Collider* wall = collisions.frontHit.collider.Get();
    return wall && (climbingLayerMask & LayerBit(wall->GetObject().Layer())) && canClimb &&
           !_playerController->playerState->crouching && glm::dot(_lastMoveDir, collisions.frontHit.normal) < 0;
}

void Climbing::SetClimbing(bool isClimbing) {
    PlayerController& controller = *_playerController;
    _climbing = controller.playerState->climbing = isClimbing;
    for (MovementModule* module : std::initializer_list<MovementModule*>{
             controller.defaultMovement, controller.slopeSliding, controller.gravity, controller.sliding}) {
        if (module) module->EnableMovementMechanic(!isClimbing);
    }
    // Drops the velocity of the jump that brought him to the wall and refills the air jumps.
    if (isClimbing) controller.jumping->ResetJumping();
    controller.jumping->forceJump = isClimbing;
    controller.jumping->jumpDirection = UP;
}

}
