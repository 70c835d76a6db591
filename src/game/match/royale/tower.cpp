/*
 * Takes health off a tower, reports each hit, and clears the tower away when none is left.
 */
#include "game/match/royale/tower.h"

#include "engine/physics/collider.h"
#include "game/match/effects/world_bar.h"

namespace Orvandel {

void Tower::Damage(int value) {
    if (value <= 0 || !IsAlive()) return;
    // A hit of 50 on 20 health counts as 20, so damage beyond the last point earns nothing.
    const int applied = std::min(value, _health);
    _health -= applied;
    UpdateBar();
    OnDamaged.Raise(applied);
    if (!IsAlive()) Die();
}

void Tower::Die() {
    OnDestroyed.Raise(*this);
    if (auto* collider = GetObject().Get<Engine::Collider>()) collider->SetEnabled(false);
    (visual ? *visual : GetObject()).SetActive(false);
}

void Tower::UpdateBar() {
    if (healthFill) healthFill->Show(_health, _maxHealth);
}

}
