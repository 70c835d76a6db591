/*
 * Decides for the fleet whether, where and how fast a bot spawns, and what its touch does to the
 * player. Randomness comes in as a number from 0 to 1, so the same arguments give the same answer.
 */
#include "game/match/nextbots/fleet_rules.h"

namespace Orvandel::Games::NextBots {

using namespace Engine;

bool FleetRules::CanSpawn(FleetState state, int aliveCount, int maxAlive) {
    return state != FleetState::Stopped && aliveCount < maxAlive;
}

float FleetRules::PickSpeed(float runSpeed, float minFraction, float maxFraction, float ceilingFraction, float scale,
                            float random01) {
    // The ceiling is applied after the scale. A share of 0.75 scaled by 1.2 is 0.9 and stays under
    // a ceiling of 0.95; scaled by 2 it would be 1.5 and is cut to 0.95, or 5.7 m/s at a run speed
    // of 6.
    const float fraction = std::min(Lerp(minFraction, maxFraction, random01) * scale, ceilingFraction);
    return (runSpeed > 0 ? runSpeed : FALLBACK_RUN_SPEED) * fraction;
}

int FleetRules::PickSpawnIndex(std::span<const Vec3> points, Vec3 playerPosition, float minDistance, float random01) {
    if (points.empty()) return -1;
    const auto distanceSquared = [&](Vec3 point) { return LengthSquared(point - playerPosition); };
    const auto isEligible = [&](Vec3 point) { return distanceSquared(point) >= minDistance * minDistance; };

    const int eligible = static_cast<int>(std::ranges::count_if(points, isEligible));
    if (eligible == 0) return static_cast<int>(std::ranges::max_element(points, {}, distanceSquared) - points.begin());

    // A random01 of exactly 1 would skip every eligible point and run the loop off the end, hence
    // the cap. With 3 eligible points, 0.5 gives 1, which picks the second.
    int toSkip = std::min(static_cast<int>(Clamp01(random01) * static_cast<float>(eligible)), eligible - 1);
    // toSkip is only counted down at eligible points, because the test before it short-circuits.
    int index = 0;
    while (!isEligible(points[index]) || toSkip-- > 0) ++index;
    return index;
}

// Ring n lies n * radius from the centre, at the centre's height. With 8 steps the spots are 45
// degrees apart, and turnDegrees rotates them all, so that callers can vary which is tried first.
Vec3 FleetRules::FreeSpotAround(Vec3 center, std::span<const Vec3> occupied, float radius, int ringCount, int ringSteps,
                                float turnDegrees) {
    if (IsFree(center, occupied, radius)) return center;
    for (int ring = 1; ring <= ringCount; ++ring) {
        for (int step = 0; step < ringSteps; ++step) {
            const float share = static_cast<float>(step) / static_cast<float>(ringSteps);
            const float angle = (FULL_CIRCLE_DEGREES * share + turnDegrees) * DEG_TO_RAD;
            const Vec3 spot = center + Vec3(std::sin(angle), 0, std::cos(angle)) * (static_cast<float>(ring) * radius);
            if (IsFree(spot, occupied, radius)) return spot;
        }
    }
    return center;
}

// A spot exactly `radius` away still counts as taken.
bool FleetRules::IsFree(Vec3 candidate, std::span<const Vec3> occupied, float radius) {
    return std::ranges::none_of(occupied,
                                [&](Vec3 taken) { return LengthSquared(taken - candidate) <= radius * radius; });
}

CatchVerdict CatchRules::Decide(FleetState state, bool isTimeFrozen, bool isPlayerDead, bool isPlayerInvulnerable,
                                bool isBotInReach, CatchPolicy policy) {
    if (state != FleetState::Drive || !isBotInReach || isTimeFrozen || isPlayerDead || isPlayerInvulnerable) {
        return CatchVerdict::None;
    }
    return policy == CatchPolicy::InstantCatch ? CatchVerdict::Catch : CatchVerdict::Damage;
}

}
