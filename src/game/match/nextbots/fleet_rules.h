#pragma once

#include <span>

#include "game/match/nextbots/chase_settings.h"

namespace Orvandel::Games::NextBots {

enum class FleetState {
    Hold,     // the bots stand, and catch nobody
    Drive,    // they chase
    Stopped,  // they are all back in the pool, and none may spawn
};

enum class CatchVerdict { None, Catch, Damage };

namespace FleetRules {

using Engine::Vec3;

inline constexpr float FALLBACK_RUN_SPEED = 6;
inline constexpr float FULL_CIRCLE_DEGREES = 360;

bool CanSpawn(FleetState state, int aliveCount, int maxAlive);
float PickSpeed(float runSpeed, float minFraction, float maxFraction, float ceilingFraction, float scale,
                float random01);

// One of the points that are far enough from the player, or else the farthest; -1 when there are no points.
int PickSpawnIndex(std::span<const Vec3> points, Vec3 playerPosition, float minDistance, float random01);

// The centre, or the first free spot on rings about it that are `radius` apart; the centre again when all are taken.
Vec3 FreeSpotAround(Vec3 center, std::span<const Vec3> occupied, float radius, int ringCount, int ringSteps,
                    float turnDegrees);
bool IsFree(Vec3 candidate, std::span<const Vec3> occupied, float radius);

}

namespace CatchRules {

CatchVerdict Decide(FleetState state, bool isTimeFrozen, bool isPlayerDead, bool isPlayerInvulnerable,
                    bool isBotInReach, CatchPolicy policy);

}

}
