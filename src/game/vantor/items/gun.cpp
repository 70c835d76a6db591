/*
 * Runs a firearm from the held fire input to the damage, the reload, the poses and the ammunition
 * panel. `OnEnable` resets what a former use may have left behind, while `OnStart` hooks up the
 * inputs and spawns the trails and the impact that shots reuse. `Fire` either shoots or, on an
 * empty magazine, asks for a reload. `reload` then blocks firing and holds the pose until
 * `ReloadTimer` has refilled the magazine. The target comes from the shared `CameraRayCast`; the
 * trail is only for show and plays no part in the hit.
 */
#include "game/vantor/items/gun.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/render/particle_system.h"
#include "engine/render/visuals.h"
#include "game/vantor/camera/aim_assist.h"
#include "game/vantor/camera/camera_ray_cast.h"
#include "game/vantor/health/damageable.h"
#include "game/vantor/hud/weapon_hud.h"
#include "game/vantor/input_manager.h"
#include "game/vantor/items/first_person_aim.h"
#include "game/vantor/items/item_manager.h"
#include "game/vantor/items/shot_effects.h"
#include "game/vantor/items/weapon_stats.h"
#include "game/vantor/movement/collisions.h"
#include "game/vantor/movement/default_movement.h"
#include "game/vantor/movement/player_state.h"

namespace Vantor {

using namespace Engine;

namespace {
constexpr int TRAIL_COUNT = 3;
constexpr float TRAIL_LENGTH = 30;
constexpr float NO_RUN_AFTER_LANDING_SECONDS = 0.2f;
}

void Gun::OnCreate() {
    weaponStats = &GetObject().Require<WeaponStats>();
    _itemManager = GetObject().GetInParent<ItemManager>();
    _firstPersonAim = &GetObject().Require<FirstPersonAim>();
    _weaponItem = GetObject().Require<ItemSettings>().Weapon();
}

void Gun::OnEnable() {
    // A gun put away in the middle of a reload has left this false. The reload is dropped with it
    // and its time refilled below, so the next one starts from the beginning.
    _firstPersonAim->canAim = true;
    _itemManager->aimAssist->strength = _weaponItem->aimAssistStrength;
    gunAnimator->Play("Idle");
    SetPose(Pose::Idle);
    reload = false;
    weaponStats->currentReloadTime = _weaponItem->reloadDuration;

    _isWeaponUiStale = true;
    // No count from 0 up equals -1, so both numbers are written anew over those of the weapon
    // shown before.
    _shownAmmo = _shownReserve = -1;
    FPItemInfoUI& panel = _itemManager->UIReference->WeaponPanel();
    panel.GetObject().SetActive(true);
    panel.ammunitionIcon->GetObject().SetActive(true);
}

void Gun::OnStart() {
    SpawnBulletTrails(TRAIL_COUNT);
    _itemManager->inputManager->onReloadInputDown.Listen(*this, [this] { ReloadWeapon(); });
    _bulletImpact = GetScene().Instantiate("Bullet Impact", nullptr, [this](Object& impact) {
        _weaponItem->hitImpact(impact);
        return impact.Get<HitImpact>();
    });
    _firstPersonAim->sniper = _weaponItem->sniper;
    _itemManager->playerController->collisions->OnLand.Listen(*this, [this] { ResetLandTimer(); });
    SetHoldAim();
}

void Gun::OnDisable() {
    ApplyFireSideEffects(false);
    // Needed after the call above, which still asks for assistance if the gun is aiming at that
    // moment.
    _itemManager->aimAssist->assistRequested = false;
}

// `Fire` comes before `ManageAnimations`, so that a shot has already set its timer and its pose is
// not replaced in the same frame.
void Gun::OnUpdate() {
    UpdateWeaponUI();
    Fire();
    ReloadTimer();
    ManageAnimations();
    _landTimer -= GetClock().DeltaTime();
}

void Gun::SpawnBulletTrails(int number) {
    while (number-- > 0) {
        trailsFade.push_back(GetScene().Instantiate("Bullet Trail", nullptr, [this](Object& trail) {
            _weaponItem->trail(trail);
            return trail.Get<TrailFaide>();
        }));
        // Pushed in step with `trailsFade`: one index names the same trail in both lists.
        lineRenderers.push_back(trailsFade.back()->GetObject().Get<LineRenderer>());
    }
}

void Gun::SetHoldAim() {
    // Without `holdAds` no release listener is added, and the aim ends by other means, such as a
    // reload.
    if (!_weaponItem->holdAds) return;
    _itemManager->inputManager->onADSInputUp.Listen(*this, [this] { _firstPersonAim->SwitchAiming(false); });
}

void Gun::UpdateWeaponUI() {
    const FPItemInfoUI& panel = _itemManager->UIReference->WeaponPanel();
    // `std::exchange` reads the flag and clears it in one go, so the icons and the name are set
    // once per enabling.
    if (std::exchange(_isWeaponUiStale, false)) {
        panel.itemIcon->sprite = _weaponItem->itemIcon;
        panel.ammunitionIcon->sprite = _weaponItem->ammunitionType ? _weaponItem->ammunitionType->itemIcon : nullptr;
        panel.itemName->SetText(_weaponItem->itemName);
    }
    if (weaponStats->ammunitionCount != _shownAmmo) {
        _shownAmmo = weaponStats->ammunitionCount;
        panel.ammunitionCount->Format("{}", _shownAmmo);
    }
    if (weaponStats->Reserve() != _shownReserve) {
        _shownReserve = weaponStats->Reserve();
        panel.totalAmmunition->Format("{}", _shownReserve);
    }
}

void Gun::Fire() {
    const bool isFiring = _itemManager->inputManager->fire && !reload && !_itemManager->switching;
    // Called when not firing too, as this is what lifts the forced walk again.
    ApplyFireSideEffects(isFiring);
    // Runs down whether or not the input is held. With 0.1 between shots and frames of 0.03 it
    // goes 0.07, 0.04, 0.01, -0.02, so the next shot falls on the fourth frame; the overshoot is
    // not carried over.
    if (weaponStats->currentFireTimer > 0) weaponStats->currentFireTimer -= GetClock().DeltaTime();
    if (!isFiring) return;

    if (weaponStats->ammunitionCount <= 0) {
        // Holding fire is enough to reload. With no reserve left `ReloadWeapon` returns at once
        // and nothing happens.
        ReloadWeapon();
    } else if (weaponStats->currentFireTimer <= 0) {
        Shoot();
    }
}

void Gun::ApplyFireSideEffects(bool firing) {
    _itemManager->playerController->defaultMovement->forceWalkSpeedWhileFiring = firing;
    _itemManager->aimAssist->assistRequested = firing || _firstPersonAim->isAiming;
}

void Gun::Shoot() {
    ShowBulletTrail();
    PlayFireSFX();
    MuzzleFlash->Play();
    weaponStats->SubstractFiredAmmo(1);
    weaponStats->currentFireTimer = _weaponItem->timeBetweenShots;
    ShowBulletImpact();
    gunAnimator->Play("Fire");
    SetPose(Pose::Fire);
    // The handle gives null when the ray found nothing that can be hurt.
    if (IDamageable* target = _itemManager->cameraRayCast->damageable.Get()) target->Damage(_weaponItem->weaponDamage);
}

void Gun::PlayFireSFX() {
    _itemManager->audioSource->PlayOneShot(_weaponItem->fireSFX);
}

void Gun::ShowBulletTrail() {
    trailEnd = GetObject().Parent()->Position() + GetObject().Forward() * TRAIL_LENGTH;
    // The index runs 0, 1, 2 and at 3 goes back to 0, so the oldest trail is used again.
    if (TrailCycle >= std::ssize(trailsFade)) TrailCycle = 0;
    lineRenderers[TrailCycle]->start = GetObject().Position();
    lineRenderers[TrailCycle]->end = trailEnd;
    trailsFade[TrailCycle++]->SetAlpha(1);
}

void Gun::ShowBulletImpact() {
    const CameraRayCast& ray = *_itemManager->cameraRayCast;
    if (ray.hasHit) _bulletImpact->Play(ray.hit.point, ray.hit.normal, ray.damageableDetected);
}

void Gun::ReloadWeapon() {
    if (!GetObject().IsActive() || reload) return;
    // A full magazine or an empty reserve refuses the reload before any state is touched.
    if (weaponStats->ammunitionCount >= _weaponItem->maxMagazineSize || weaponStats->Reserve() <= 0) return;
    reload = true;
    _firstPersonAim->SwitchAiming(false);
    _firstPersonAim->canAim = false;
    _itemManager->audioSource->PlayOneShot(_weaponItem->reloadSFX);
    SetPose(Pose::Reload);
}

void Gun::ReloadTimer() {
    if (!reload) return;
    // The refill waits for the frame after the time runs out: 0.05 with frames of 0.02 goes 0.03,
    // 0.01, -0.01, and the fourth call refills.
    if (weaponStats->currentReloadTime > 0) {
        weaponStats->currentReloadTime -= GetClock().DeltaTime();
        return;
    }
    _firstPersonAim->canAim = true;
    weaponStats->RestoreMagazineCount(_weaponItem->maxMagazineSize);
    reload = false;
    weaponStats->currentReloadTime = _weaponItem->reloadDuration;
}

void Gun::ManageAnimations() {
    // Leaves the fire and reload poses alone until they are over.
    if (weaponStats->currentFireTimer > 0 || reload) return;
    const PlayerState& state = *_itemManager->playerController->playerState;
    const bool isUpright = _itemManager->playerController->collisions->isGrounded && !state.crouching;
    if (isUpright && state.walking && !_firstPersonAim->isAiming) return SetPose(Pose::Walk);
    // `OnLand` sets the land timer to 0.2, so a player who lands running shows the idle pose until
    // it has run below zero.
    SetPose(isUpright && state.running && _landTimer < 0 ? Pose::Run : Pose::Idle);
}

void Gun::ResetLandTimer() {
    _landTimer = NO_RUN_AFTER_LANDING_SECONDS;
}

void Gun::SetPose(Pose pose) {
    gunAnimator->SetInteger("state", static_cast<int>(pose));
}

}
