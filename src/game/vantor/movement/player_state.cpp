/*
 * Sorts the player's motion into idle, walking, running or in air from the grounded flag and the
 * measured horizontal speed. Sliding, climbing and slope sliding are only read here, and while one
 * of them is set the other four are cleared.
 */
#include "game/vantor/movement/player_state.h"

#include "game/vantor/movement/collisions.h"
#include "game/vantor/movement/default_movement.h"

namespace Vantor {

using namespace Engine;

void PlayerState::OnCreate() {
    _playerController = &GetObject().Require<PlayerController>();
}

void PlayerState::OnUpdate() {
    if (sliding || climbing || slopeSliding) {
        inAir = idle = walking = running = false;
        return;
    }

    const DefaultMovement& movement = *_playerController->defaultMovement;
    const bool isGrounded = _playerController->collisions->isGrounded;
    // Rounded to whole metres per second: with a walkSpeed of 4, a measured 3.6 already counts as
    // walking.
    const int groundSpeed = RoundToInt(glm::length(Horizontal(_playerController->playerVelocity)));
    if (isGrounded && static_cast<float>(groundSpeed) >= movement.walkSpeed) {
        idle = inAir = false;
        // At a speed that equals neither value, walking and running keep what they last held.
        if (movement.speed == movement.walkSpeed || movement.speed == movement.runSpeed) {
            walking = movement.speed == movement.walkSpeed;
            running = !walking;
        }
        return;
    }
    walking = running = false;
    idle = isGrounded;
    inAir = !isGrounded;
}

}
