#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace Vantor {

// Starts full. The dead take no damage, and only `RestoreHealth` brings them back.
class HealthManager : public Engine::Component {
public:
    int maxHealth = 0;

    Engine::Event<> OnDeath;
    Engine::Event<> OnDamage;  // the fatal hit too, before `OnDeath`
    Engine::Event<> OnRestore;

    int Health() const { return _health; }
    // Clamped; raises nothing.
    void SetHealth(int health) { SetClamped(health); }

    void Damage(int amount);
    void Heal(int amount);
    void RestoreHealth();

    void OnCreate() override { SetClamped(maxHealth); }

private:
    void SetClamped(std::int64_t health);

    int _health = 0;
};

}
