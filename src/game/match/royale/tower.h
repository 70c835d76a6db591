#pragma once

#include "engine/core/event.h"
#include "engine/scene/object.h"
#include "game/vantor/health/damageable.h"

namespace Orvandel {

class WorldBar;

// What the player is out to destroy in the royale mode. Its object carries its collider.
class Tower : public Engine::Component, public Vantor::IDamageable {
public:
    explicit Tower(int maxHealth = 300) : _maxHealth(maxHealth), _health(maxHealth) {}

    int MaxHealth() const { return _maxHealth; }
    int Health() const { return _health; }
    bool IsAlive() const { return _health > 0; }

    void Damage(int value) override;
    void OnCreate() override { UpdateBar(); }

    // With the damage that it really took.
    Engine::Event<int> OnDamaged;
    Engine::Event<Tower&> OnDestroyed;

    Engine::Handle<WorldBar> healthFill;

    // What disappears when it is destroyed; its whole object if this is not set.
    Engine::Handle<Engine::Object> visual;

private:
    void Die();
    void UpdateBar();

    int _maxHealth;
    int _health;
};

}
