/*
 * Keeps a camera reference point easing toward the top of the capsule, and on a respawn moves the
 * player to the respawn point, restores health and switches the movement mechanics back on.
 */
#include "game/vantor/movement/player_helpers.h"

#include "engine/core/clock.h"
#include "engine/physics/character_controller.h"
#include "game/vantor/health/health_manager.h"
#include "game/vantor/movement/air_modules.h"
#include "game/vantor/movement/default_movement.h"
#include "game/vantor/movement/ground_modules.h"

namespace Vantor {

using namespace Engine;

namespace {
constexpr float REFERENCE_BELOW_TOP = 0.1f;
constexpr float REFERENCE_EASING = 25;
}

void SetCameraReferencePosition::OnUpdate() {
    // Half the height is measured from the object's position, which is therefore taken as the
    // capsule's centre: a height of 2 gives a rise of 0.9.
    const float rise = GetObject().Require<CharacterController>().Height() / 2 - REFERENCE_BELOW_TOP;
    const Vec3 target = GetObject().Position() + UP * rise;
    // At a frame time of 0.01 s the share is 0.25, a quarter of the remaining way.
    cameraReference->SetPosition(Lerp(cameraReference->Position(), target, REFERENCE_EASING * GetClock().DeltaTime()));
}

void PlayerRespawn::RespawnPlayer() {
    const PlayerController& controller = GetObject().Require<PlayerController>();
    const Vec3 position = respawnPosition->Position();
    // The object is moved only while its character controller is disabled, so these three calls
    // belong in this order.
    controller.characterController->SetEnabled(false);
    GetObject().SetPosition(position);
    controller.characterController->SetEnabled(true);
    controller.healthManager->RestoreHealth();
    for (MovementModule* module :
         std::initializer_list<MovementModule*>{controller.defaultMovement, controller.jumping, controller.crouching}) {
        // Null modules are passed over.
        if (module) module->mechanicEnabled = true;
    }
}

}
