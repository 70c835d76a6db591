/*
 * Lays a content node's values over the chase settings and hands the steering part of them on to
 * the bots. The speed shares are not in that part, as a bot is given its finished speed when it
 * spawns.
 */
#include "game/match/nextbots/chase_settings.h"

#include "engine/assets/content.h"

namespace Orvandel::Games::NextBots {

void ChaseSettings::Read(const Engine::ContentNode& node) {
    if (const auto policy = node["catchPolicy"]) {
        CatchPolicy = policy.AsEnum<NextBots::CatchPolicy>({"InstantCatch", "ContactDamage"});
    }
    node.Read("maxAlive", MaxAlive, MIN_ALIVE, 40);
    node.Read("showHealthBar", ShowHealthBar);
    node.Read("minSpeedFraction", MinSpeedFraction, 0.1f, 0.95f);
    node.Read("maxSpeedFraction", MaxSpeedFraction, 0.1f, 0.95f);
    node.Read("speedCeilingFraction", SpeedCeilingFraction, 0.1f, 0.95f);
    node.Read("repathSeconds", RepathSeconds, 0.1f, 2);
    node.Read("minSpawnDistance", MinSpawnDistance, 0, 60);
    // Each listed layer adds its bit to the mask that is already there.
    for (const auto& layer : node["obstacleLayers"].Items()) ObstacleMask |= Engine::LayerBit(layer.Int(0, 31));
    node.Read("breachSeconds", BreachSeconds, 1, 30);
    node.Read("breachSpeedFactor", BreachSpeedFactor, 0.1f, 1);
    node.Read("catchRadius", CatchRadius, 0.5f, 3);
    node.Read("catchHeight", CatchHeight, 0.5f, 5);
    node.Read("contactDamage", ContactDamage, 0, 100);
    node.Read("hitInvulnerabilitySeconds", HitInvulnerabilitySeconds, 0, 5);
    node.Read("hopMaxHorizontal", HopMaxHorizontal, 0, 10);
    node.Read("hopMaxVertical", HopMaxVertical, 0, 10);
    node.Read("hopDurationSeconds", HopDurationSeconds, 0.1f, 3);
    node.Read("hopArcMeters", HopArcMeters, 0, 5);
    node.Read("hopCooldownSeconds", HopCooldownSeconds, 0, 10);

    // The order matters: the maximum is raised to the minimum first, and only then the ceiling to
    // that maximum. With shares of 0.8, 0.7 and 0.75 both end at 0.8; the other way round the
    // ceiling would stay at 0.75, below the maximum.
    MaxSpeedFraction = std::max(MinSpeedFraction, MaxSpeedFraction);
    SpeedCeilingFraction = std::max(SpeedCeilingFraction, MaxSpeedFraction);
}

// The catch cylinder doubles as the reach, so a route counts as leading to the player by the same
// measure that decides a catch. The result is a copy, which later changes to the settings don't
// touch.
ChaseDriveTuning ChaseSettings::DriveTuning() const {
    return {.RepathSeconds = RepathSeconds,
            .ReachRadius = CatchRadius,
            .ReachHeight = CatchHeight,
            .HopMaxHorizontal = HopMaxHorizontal,
            .HopMaxVertical = HopMaxVertical,
            .HopDurationSeconds = HopDurationSeconds,
            .HopArcMeters = HopArcMeters,
            .HopCooldownSeconds = HopCooldownSeconds,
            .ObstacleMask = ObstacleMask,
            .BreachSeconds = BreachSeconds,
            .BreachSpeedFactor = BreachSpeedFactor};
}

}
