/*
 * Reads the loot settings and, on each tick of play, tests the registered pickups for
 * availability, reach and use before handing them over.
 */
#include "game/match/loot/loot_collector.h"

#include "engine/assets/content.h"
#include "game/match/core/match_phase.h"

namespace Orvandel::Games::Royale {

LootSettings LootSettings::Read(const Engine::ContentNode& file) {
    LootSettings settings;
    file.Read("pickupRadius", settings.PickupRadius, 0);
    file.Read("maxDropDistanceFromPlayer", settings.MaxDropDistanceFromPlayer, 0);
    file.Read("navMeshSnapRadius", settings.NavMeshSnapRadius, 0);
    file.Read("pickupEffectLifetimeSeconds", settings.PickupEffectLifetimeSeconds, 0);
    // Has to follow the reads above, since a key that has not been read by now is rejected.
    file.RejectUnreadKeys();
    return settings;
}

void LootCollector::Register(ILootPickup& pickup) {
    // A pickup registered twice is kept once, so a single Unregister is enough.
    if (std::ranges::find(_pickups, &pickup) == _pickups.end()) _pickups.push_back(&pickup);
}

void LootCollector::Tick() {
    if (_phase.Phase() != Match::MatchPhase::Playing) return;
    const float radiusSquared = _settings.PickupRadius * _settings.PickupRadius;
    const Engine::Vec3 position = _receiver.Position();

    // Goes backwards because Take may unregister the pickup it is called on: the erase then shifts
    // only entries that were already visited.
    for (std::size_t index = _pickups.size(); index-- > 0;) {
        ILootPickup& pickup = *_pickups[index];
        if (!pickup.IsAvailable() || Engine::LengthSquared(pickup.Position() - position) > radiusSquared) continue;
        // Health is asked for again at each pickup, so when one kit fills it up, the next one
        // stays on the ground.
        if (LootPickupRules::ShouldTake(pickup.Kind(), _receiver.Health(), _receiver.MaxHealth(),
                                        _receiver.HoldsFirearm())) {
            pickup.Take(_receiver);
        }
    }
}

}
