/*
 * Moves the weapon between its resting place and the sights, and spreads the aiming state to the
 * rest of the rig. `SwitchAiming` is the guarded entry with sound; `SetAiming` does the work on
 * the look, the movement, the sway and the field of view at once. `OnUpdate` eases the position
 * and brings the crosshair and the forced walk along later.
 */
#include "game/vantor/items/first_person_aim.h"

#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/render/camera.h"
#include "game/vantor/camera/camera_look.h"
#include "game/vantor/hud/weapon_hud.h"
#include "game/vantor/input_manager.h"
#include "game/vantor/items/arm_motion.h"
#include "game/vantor/items/item_manager.h"
#include "game/vantor/items/weapon_stats.h"
#include "game/vantor/movement/default_movement.h"
#include "game/vantor/tags.h"

namespace Vantor {

using namespace Engine;

namespace {
constexpr float POSITION_EASING = 20;
}

void FirstPersonAim::OnCreate() {
    _firstPersonSway = GetObject().GetInChildren<FirstPersonSway>();
    _itemManager = GetObject().GetInParent<ItemManager>();
    _weaponItem = GetObject().Require<ItemSettings>().Weapon();
    // Taken before `OnUpdate` moves the object, as this is where the weapon returns to after
    // aiming.
    _initialPosition = GetObject().LocalPosition();
}

void FirstPersonAim::OnStart() {
    canAim = true;
    _aimTransitionTimer = aimTransitionDuration;
    if (!holdAim) _itemManager->inputManager->onADSInputDown.Listen(*this, [this] { SwitchAiming(!isAiming); });
}

void FirstPersonAim::SwitchAiming(bool aim) {
    // `canAim` blocks only the start of an aim; ending one must still work during a reload.
    if ((aim && !canAim) || !GetObject().IsActive()) return;
    _itemManager->audioSource->PlayOneShot(aim ? _weaponItem->aimSFX : _weaponItem->cancelAimSFX);
    _aimTransitionTimer = aimTransitionDuration;
    SetAiming(aim);
}

void FirstPersonAim::SetAiming(bool aim) {
    isAiming = aim;
    _itemManager->firstPersonItemHeadbob->aiming = aim;
    _itemManager->cameraLook->sensitivityMultiplier = aim ? aimSensitivityMultiplier : 1;
    _itemManager->playerController->defaultMovement->canRun = !aim;
    _firstPersonSway->AimSway(aim);
    _itemManager->fieldOfView->targetFOV = aim ? aimFieldOfView : _itemManager->fieldOfView->initialFOV;
}

void FirstPersonAim::ShowFirstPersonItemGFX(bool value) {
    LayerMask& mask = _itemManager->secondaryCamera->cullingMask;
    // Only the arms' bit changes, so the camera's other layers stay as they are.
    mask = value ? mask & ~LayerBit(Orvandel::Layers::FPS_ARMS) : mask | LayerBit(Orvandel::Layers::FPS_ARMS);
}

void FirstPersonAim::OnUpdate() {
    const float deltaTime = GetClock().DeltaTime();
    const Vec3 target = isAiming ? aimPosition : _initialPosition;
    // Closes a share of the remaining distance: at 60 frames a second 20 / 60, a third per frame.
    GetObject().SetLocalPosition(Lerp(GetObject().LocalPosition(), target, POSITION_EASING * deltaTime));

    _aimTransitionTimer -= deltaTime;
    // With a duration of 0.4 the timer starts at 0.4 and passes this line once it is below 0.2. It
    // is then refilled, so the two settings below are applied again and again at that pace.
    if (_aimTransitionTimer >= aimTransitionDuration / 2) return;
    _aimTransitionTimer = aimTransitionDuration;
    _itemManager->UIReference->crosshair->SetActive(!isAiming);
    _itemManager->playerController->defaultMovement->forceWalkSpeed = isAiming;
}

void FirstPersonAim::OnDisable() {
    // Not through `SwitchAiming`, which would play a sound and turns away inactive objects.
    SetAiming(false);
}

}
