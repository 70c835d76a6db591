/*
 * Gathers the settings that the modes are built from into one value, which Load fills and the
 * builder then hands out piece by piece.
 */
#pragma once

#include "game/match/loot/pickup_templates.h"
#include "game/match/royale/royale_manager.h"
#include "game/match/royale/royale_wave_spawner.h"

namespace Orvandel {

// The tuning of the three game modes.
struct ModesContent {
    // Throws Engine::ContentError.
    static ModesContent Load(Engine::Assets& assets);

    Games::NextBots::ChaseSettings run;
    Games::NextBots::ChaseSettings shoot;
    Games::NextBots::ChaseSettings royale;
    RoyaleManager::Tuning royaleTuning;
    RoyaleWaveSpawner::Tuning waves;
    int towerHealth = 300;
    // Keyed by the names that the drop tables use. The tables hold copies of its entries.
    Games::Royale::PickupCatalog pickups;
    Games::Royale::StationContent station;
};

}
