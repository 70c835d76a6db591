/*
 * Gathers the player's components, then in each update adds up the velocities that the modules
 * left in their slots and moves the capsule once by the sum. It keeps both the requested velocity
 * and the one measured from the positions, which Collisions uses to notice a descent.
 */
#include "game/vantor/movement/player_controller.h"

#include "engine/core/clock.h"
#include "engine/physics/character_controller.h"
#include "game/vantor/health/health_manager.h"
#include "game/vantor/input_manager.h"
#include "game/vantor/movement/air_modules.h"
#include "game/vantor/movement/collisions.h"
#include "game/vantor/movement/default_movement.h"
#include "game/vantor/movement/ground_modules.h"
#include "game/vantor/movement/player_helpers.h"
#include "game/vantor/movement/player_state.h"
#include "game/vantor/tags.h"

namespace Vantor {

using namespace Engine;

void PlayerController::OnCreate() {
    const Object& player = GetObject();
    inputManager = &RequireTagged<InputManager>(GetScene(), Tags::INPUT_MANAGER);
    healthManager = player.Get<HealthManager>();
    playerRespawn = player.Get<PlayerRespawn>();
    playerState = player.Get<PlayerState>();
    collisions = player.Get<Collisions>();
    defaultMovement = player.Get<DefaultMovement>();
    jumping = player.Get<Jumping>();
    crouching = player.Get<Crouching>();
    slopeSliding = player.Get<SlopeSliding>();
    sliding = player.Get<Sliding>();
    gravity = player.Get<Gravity>();
    characterController = &player.Require<CharacterController>();
    // Taken before any crouch changes the capsule, since the modules treat it as the standing
    // height.
    CCInitialHeight = characterController->Height();
}

void PlayerController::OnStart() {
    _lastPlayerPos = GetObject().Position();
}

void PlayerController::OnUpdate() {
    const float deltaTime = GetClock().DeltaTime();
    // A paused frame would divide by zero below.
    if (deltaTime <= 0) return;
    velocity = Vec3(0);
    // Walking at (3, 0, 0) while falling at (0, -2, 0) gives a single move along (3, -2, 0).
    for (int slot = 0; slot < velocityVectorsCount; ++slot) velocity += velocities.at(slot);
    characterController->Move(velocity * deltaTime);

    const Vec3 position = GetObject().Position();
    // Measured after the move, so a wall that stopped him shows here but not in velocity. Shifts
    // made by others since the last update count too.
    playerVelocity = (position - _lastPlayerPos) / deltaTime;
    _lastPlayerPos = position;
}

void MovementModule::OnCreate() {
    // A module that overrides OnCreate has to call this one, as Sliding does, or its controller
    // stays unset.
    _playerController = &GetObject().Require<PlayerController>();
}

void MovementModule::SwitchOffOnDeath() {
    GetObject().Require<HealthManager>().OnDeath.Listen(*this, [this] { mechanicEnabled = false; });
}

}
