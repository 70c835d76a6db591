/*
 * A press of the fire input only raises fireMelee; the strike comes in a later FireTimer call,
 * which plays the swing, damages what the sphere ahead overlaps and then counts down the wait. The
 * flag and the shared currentFireTimer form one state: a raised flag with a full timer means a
 * strike is due, a raised flag with a lower timer means the wait is running. The timer therefore
 * has to be full whenever the flag is down.
 */
#include "game/vantor/items/melee.h"

#include <array>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/physics.h"
#include "game/vantor/health/damageable.h"
#include "game/vantor/hud/weapon_hud.h"
#include "game/vantor/input_manager.h"
#include "game/vantor/items/arm_motion.h"
#include "game/vantor/items/item_manager.h"
#include "game/vantor/items/weapon_stats.h"
#include "game/vantor/movement/player_controller.h"
#include "game/vantor/movement/player_state.h"

namespace Vantor {

using namespace Engine;

namespace {
constexpr float REACH = 1;
constexpr float SWING_RADIUS = 1;
constexpr std::size_t MOST_COLLIDERS_HIT = 32;
}

void Melee::OnCreate() {
    _weaponStats = &GetObject().Require<WeaponStats>();
    _itemManager = GetObject().GetInParent<ItemManager>();
    _weaponItem = GetObject().Require<ItemSettings>().Weapon();
    animator = GetObject().GetInChildren<Animator>();
}

void Melee::OnEnable() {
    _itemManager->firstPersonItemHeadbob->playMovementAnimations = false;
    _itemManager->UIReference->WeaponPanel().ammunitionIcon->GetObject().SetActive(false);
}

void Melee::OnStart() {
    // FireTimer strikes only while the timer equals timeBetweenShots exactly, so it has to start
    // full.
    _weaponStats->currentFireTimer = _weaponItem->timeBetweenShots;
    _itemManager->inputManager->onFireInputDown.Listen(*this, [this] { Fire(); });
}

void Melee::OnDisable() {
    _itemManager->firstPersonItemHeadbob->playMovementAnimations = true;
}

void Melee::OnUpdate() {
    UpdateWeaponUI();
    ManageAnimations();
    FireTimer();
}

void Melee::Fire() {
    // The listener outlives OnDisable, hence the check for an active object. A press during the
    // wait sets a flag that is already up, so it is not queued.
    if (GetObject().IsActive()) fireMelee = true;
}

bool Melee::CanStrike(Vec3 point) const {
    // With a reach and a radius of 1, points straight ahead count from 0 to 2 units away.
    return !fireMelee && glm::distance(point, SwingCenter()) <= SWING_RADIUS;
}

Vec3 Melee::SwingCenter() const {
    return GetObject().Position() + GetObject().Forward() * REACH;
}

void Melee::UpdateWeaponUI() {
    const FPItemInfoUI& panel = _itemManager->UIReference->WeaponPanel();
    panel.itemIcon->sprite = _weaponItem->itemIcon;
    panel.ammunitionCount->SetText("");
    panel.totalAmmunition->SetText("");
    panel.itemName->SetText(_weaponItem->itemName);
}

void Melee::ManageAnimations() {
    // Leaves "State" at the Swing that FireMelee set, until the wait is over.
    if (fireMelee) return;
    const bool isRunning = _itemManager->playerController->playerState->running;
    animator->SetInteger("State", static_cast<int>(isRunning ? Pose::Run : Pose::Idle));
}

void Melee::FireTimer() {
    // A paused frame leaves the timer whole, and would strike again and again.
    if (!fireMelee || GetClock().DeltaTime() <= 0) return;
    float& timer = _weaponStats->currentFireTimer;
    // With 0.5 between shots and frames of 0.2, the timer goes 0.5 (strike), 0.3, 0.1, -0.1, and
    // the fourth frame refills it and lowers the flag. A timeBetweenShots of 0 would end here
    // without a strike.
    if (timer <= 0) {
        timer = _weaponItem->timeBetweenShots;
        fireMelee = false;
        return;
    }
    // Exact comparison works because the timer was assigned this very value; the subtraction below
    // makes it differ, so one press strikes once.
    if (timer == _weaponItem->timeBetweenShots) {
        FireMelee();
        CheckTarget();
    }
    timer -= GetClock().DeltaTime();
}

void Melee::FireMelee() {
    animator->SetInteger("State", static_cast<int>(Pose::Swing));
    _itemManager->audioSource->PlayOneShot(_weaponItem->fireSFX);
    animator->Play("Fire");
}

void Melee::CheckTarget() {
    std::array<Collider*, MOST_COLLIDERS_HIT> buffer;
    for (const Collider* collider : GetWorld().Get<Physics>().OverlapSphere(SwingCenter(), SWING_RADIUS, buffer)) {
        // The component is looked up on the collider's own object; colliders without one are
        // passed over.
        if (IDamageable* target = collider->GetObject().Get<IDamageable>()) target->Damage(_weaponItem->weaponDamage);
    }
}

}
