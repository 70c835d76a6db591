/*
 * Stateless arithmetic behind a bot's chase: it tests distances, counts the stall time, and works
 * out the next point of a breach or a hop. The caller keeps the position, corner index and timers,
 * and stores what comes back. Lengths are compared squared, which spares the square root.
 */
#include "game/match/nextbots/chase_rules.h"

namespace Orvandel::Games::NextBots::ChaseRules {

using namespace Engine;

namespace {

constexpr float ARC_SHAPE = 4;
constexpr float HALF = 0.5f;

bool IsNoLongerThan(Vec3 offset, float length) {
    return LengthSquared(offset) <= length * length;
}

}

int AdvanceCorner(Vec3 position, Vec3 waypoint, int cornerIndex, int cornerCount) {
    const bool isThere = IsNoLongerThan(position - waypoint, CORNER_REACH);
    return isThere && cornerIndex + 1 < cornerCount ? cornerIndex + 1 : cornerIndex;
}

int FirstCornerIndex(Vec3 position, Vec3 snappedStart, int cornerCount) {
    return IsNoLongerThan(position - snappedStart, ON_MESH_TOLERANCE) && cornerCount > 1 ? 1 : 0;
}

// One reachable frame drops the whole count, so only an unbroken stall leads to a breach.
float NextStall(float stalledSeconds, bool canReach, float deltaTime) {
    return canReach ? 0 : stalledSeconds + deltaTime;
}

bool IsBreaching(float stalledSeconds, float breachSeconds) {
    return stalledSeconds >= breachSeconds;
}

Vec3 BreachPoint(Vec3 position, Vec3 targetFeet, float speed, float speedFactor, float deltaTime) {
    return MoveTowards(position, targetFeet, speed * speedFactor * deltaTime);
}

bool IsWithinReach(Vec3 botFeet, Vec3 targetFeet, float radius, float height) {
    const Vec3 offset = targetFeet - botFeet;
    return IsNoLongerThan(Horizontal(offset), radius) && offset.y >= -radius && offset.y <= height;
}

bool CanHop(Vec3 botFeet, Vec3 targetFeet, bool canReach, float maxHorizontal, float maxVertical) {
    const Vec3 offset = targetFeet - botFeet;
    return !canReach && IsNoLongerThan(Horizontal(offset), maxHorizontal) && std::abs(offset.y) <= maxVertical;
}

Vec3 HopPoint(Vec3 from, Vec3 to, float arcMeters, float t) {
    t = Clamp01(t);
    return Lerp(from, to, t) + UP * (arcMeters * ARC_SHAPE * t * (1 - t));
}

Vec3 FeetOf(Vec3 center, float height) {
    return center - UP * (height * HALF);
}

}
