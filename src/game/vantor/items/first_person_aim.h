#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Vantor {

class FirstPersonSway;
class ItemManager;
struct WeaponObject;

// Aiming down the sights.
class FirstPersonAim : public Engine::Component {
public:
    float aimFieldOfView = 0;
    float aimTransitionDuration = 0;  // the crosshair and the forced walk follow half of it later
    float aimSensitivityMultiplier = 1;
    Engine::Vec3 aimPosition{0};
    bool holdAim = false;  // true: the aim input does not toggle it
    bool isAiming = false;
    bool canAim = false;
    bool sniper = false;

    void SwitchAiming(bool aim);

    // True hides the arms and the weapon.
    void ShowFirstPersonItemGFX(bool value);

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    void SetAiming(bool aim);

    float _aimTransitionTimer = 0;
    Engine::Vec3 _initialPosition{0};
    ItemManager* _itemManager = nullptr;
    FirstPersonSway* _firstPersonSway = nullptr;
    const WeaponObject* _weaponItem = nullptr;
};

}
