/*
 * Turns the fall heights reported by Collisions into fixed damage once they reach the threshold,
 * leaving out height gained from a boost.
 */
#include "game/vantor/movement/damage_manager.h"

#include "game/vantor/health/health_manager.h"
#include "game/vantor/movement/collisions.h"

namespace Vantor {

void DamageManager::OnStart() {
    GetObject().Require<Collisions>().onFall.Listen(*this, [this](float height) { FallDamagePlayer(height); });
}

void DamageManager::OnLateUpdate() {
    // Runs late, so a landing raised during the update is still judged with the excuse in place.
    if (_liftStartHeight && GetObject().Require<Collisions>().isGrounded) _liftStartHeight.reset();
}

void DamageManager::ExcuseLift() {
    if (!_liftStartHeight) _liftStartHeight = GetObject().Position().y;
}

bool DamageManager::IsHarmful(float fallHeight) const {
    // Boosted from height 2 to 10 and landing at 0, the fall counts as 2, not 10.
    if (_liftStartHeight) fallHeight = std::min(fallHeight, *_liftStartHeight - GetObject().Position().y);
    return fallHeight >= static_cast<float>(fallDamageHeightThreshold);
}

void DamageManager::FallDamagePlayer(float fallHeight) {
    if (IsHarmful(fallHeight)) GetObject().Require<HealthManager>().Damage(fallDamage);
}

}
