#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Engine {
class Animator;
}

namespace Vantor {

class ItemManager;
class WeaponStats;
struct WeaponObject;

// Swings once for each press, at everything in a sphere ahead.
class Melee : public Engine::Component {
public:
    Engine::Animator* animator = nullptr;
    bool fireMelee = false;

    void Fire();

    // Whether a swing could begin now, and would reach the point.
    bool CanStrike(Engine::Vec3 point) const;

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    // The values of the animator's "State".
    enum class Pose { Idle, Run, Swing };

    void UpdateWeaponUI();
    void ManageAnimations();
    void FireTimer();
    void FireMelee();
    void CheckTarget();
    Engine::Vec3 SwingCenter() const;

    ItemManager* _itemManager = nullptr;
    WeaponStats* _weaponStats = nullptr;
    const WeaponObject* _weaponItem = nullptr;
};

}
