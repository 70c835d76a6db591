/*
 * Keeps health between 0 and `maxHealth` and raises events after the new value is stored, so
 * listeners read the current one.
 */
#include "game/vantor/health/health_manager.h"

#include <algorithm>

namespace Vantor {

void HealthManager::Damage(int amount) {
    if (_health <= 0) return;
    SetClamped(std::int64_t{_health} - amount);
    OnDamage.Raise();
    if (_health <= 0) OnDeath.Raise();
}

void HealthManager::Heal(int amount) {
    if (amount <= 0 || _health <= 0 || _health >= maxHealth) return;
    SetClamped(std::int64_t{_health} + amount);
    OnRestore.Raise();
}

void HealthManager::RestoreHealth() {
    SetClamped(maxHealth);
    OnRestore.Raise();
}

void HealthManager::SetClamped(std::int64_t health) {
    // `std::clamp` needs its upper bound not to be below the lower, hence the `max` with 0.
    _health = static_cast<int>(std::clamp<std::int64_t>(health, 0, std::max(maxHealth, 0)));
}

}
