/*
 * Declares a firearm component that lives below an `ItemManager` and works through the systems
 * that one holds. It is driven by its lifecycle methods and by input and landing events, and other
 * code can start a reload directly.
 */
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Engine {
class Animator;
class LineRenderer;
class ParticleSystem;
}

namespace Vantor {

class FirstPersonAim;
class HitImpact;
class ItemManager;
class TrailFaide;
class WeaponStats;
struct WeaponObject;

// A firearm. While the fire input is held it hits what the camera's centre ray points at.
class Gun : public Engine::Component {
public:
    // Must be set before the gun is enabled, since `OnEnable` plays a clip on it.
    Engine::Animator* gunAnimator = nullptr;
    Engine::ParticleSystem* MuzzleFlash = nullptr;
    WeaponStats* weaponStats = nullptr;
    // True from the start of a reload until the magazine is refilled or the gun is enabled again.
    bool reload = false;
    Engine::Vec3 trailEnd{0};
    int TrailCycle = 0;  // the next trail to use
    std::vector<Engine::Handle<Engine::LineRenderer>> lineRenderers;
    std::vector<Engine::Handle<TrailFaide>> trailsFade;

    void ReloadWeapon();
    void ResetLandTimer();

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    // The values of the animator's "state".
    enum class Pose { Idle, Fire, Reload, Walk, Run };

    void SpawnBulletTrails(int number);
    void SetHoldAim();
    void UpdateWeaponUI();
    void Fire();
    void ApplyFireSideEffects(bool firing);
    void Shoot();
    void PlayFireSFX();
    void ShowBulletTrail();
    void ShowBulletImpact();
    void ReloadTimer();
    void ManageAnimations();
    void SetPose(Pose pose);

    ItemManager* _itemManager = nullptr;
    FirstPersonAim* _firstPersonAim = nullptr;
    const WeaponObject* _weaponItem = nullptr;
    Engine::Handle<HitImpact> _bulletImpact;
    // Seconds; running is shown only while this is below zero.
    float _landTimer = 0;
    bool _isWeaponUiStale = true;
    // What the panel last showed, compared on each update so that text is formatted only on a
    // change.
    int _shownAmmo = -1;
    int _shownReserve = -1;
};

}
