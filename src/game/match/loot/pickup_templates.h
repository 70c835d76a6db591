#pragma once

#include <map>
#include <string>

#include "engine/render/particle_system.h"
#include "game/match/loot/pickups.h"

namespace Engine {
class Assets;
}

namespace Orvandel::Games::Royale {

struct PickupLook {
    std::string model;
    const Engine::AudioClip* sound = nullptr;
    std::vector<Engine::ParticleEmitter> halo;   // while it waits
    std::vector<Engine::ParticleEmitter> burst;  // when it is taken
};

struct PickupContent {
    PickupLook look;
    LootKind kind = LootKind::Ammo;
    int amount = 30;
    float lifetime = 45;
};
using PickupCatalog = std::map<std::string, PickupContent>;

struct StationContent {
    PickupLook look;
    std::string standModel;
    int amount = 0;
    float respawnSeconds = 20;
};

PickupContent ReadPickup(const Engine::ContentNode& node, Engine::Assets& assets);
StationContent ReadStation(const Engine::ContentNode& node, Engine::Assets& assets);

// The object floats above the ground.
LootPickup& BuildPickup(Engine::Object& object, const PickupContent& content);

// The object stands on the ground.
PickBullets& BuildAmmoStation(Engine::Object& site, const StationContent& content);

// Has the drops' models and sounds loaded with the scene, for as long as `holder` lives.
void PreloadPickups(Engine::Object& holder, const PickupCatalog& pickups);

}
