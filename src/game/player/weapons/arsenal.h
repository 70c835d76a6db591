#pragma once

#include <deque>

#include "engine/animation/animator_controller.h"
#include "engine/render/model.h"
#include "engine/render/particle_system.h"
#include "game/vantor/items/item_objects.h"
#include "game/vantor/sound/sfx_manager.h"

namespace Orvandel::Games::Player {

// A weapon, and how it is held. Positions are those of the model's origin, seen from the eye.
struct HeldWeapon {
    Vantor::WeaponObject item;
    Engine::Model model;
    Engine::AnimatorController animations;
    std::vector<Engine::ParticleEmitter> muzzleFlash;
    Engine::Vec3 hipPosition{0};
    Engine::Vec3 aimPosition{0};
    float aimFieldOfView = 0;
    float aimSensitivityMultiplier = 1;
};

struct WeaponRigSettings {
    float fieldOfView = 0;  // of the camera that draws the arms
    float rayRange = 0;
    float aimAssistRadius = 0;
    float aimTransitionDuration = 0;
    Engine::Curve switchCurve;
    float switchThreshold = 0;
    float swayAmount = 0;
    float swayClamp = 0;
    float swaySpeed = 0;
    float aimSwayMultiplier = 0;
    Engine::Vec3 swayWeights{0};
};

struct PlayerBodySettings {
    float walkSpeed = 0;
    float runSpeed = 0;
    int fallDamage = 0;
    int fallDamageHeight = 0;
    Vantor::PlayerSFX sounds;
};

// Everything in content/weapons, read once for the run. A mistake throws a ContentError.
class Arsenal {
public:
    explicit Arsenal(Engine::World& world);
    explicit Arsenal(Engine::Assets& assets);
    Arsenal(const Arsenal&) = delete;
    Arsenal& operator=(const Arsenal&) = delete;

    std::deque<Vantor::AmmunitionObject> ammunition;
    Vantor::InventoryObject inventory;
    std::vector<HeldWeapon> weapons;  // in the order of the rig's slots
    WeaponRigSettings rig;
    PlayerBodySettings body;
    Engine::AnimatorController armAnimations;
    Engine::AnimatorController damageFlash;
};

}
