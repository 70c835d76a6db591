#pragma once

#include "engine/core/math.h"

namespace Orvandel::Games::NextBots::ChaseRules {

using Engine::Vec3;

inline constexpr int MAX_CORNERS = 64;

// Metres.
inline constexpr float CORNER_REACH = 0.35f;
inline constexpr float TARGET_SNAP_RADIUS = 3;
inline constexpr float SELF_SNAP_RADIUS = 5;
inline constexpr float ON_MESH_TOLERANCE = 0.5f;

// The last corner is never left.
int AdvanceCorner(Vec3 position, Vec3 waypoint, int cornerIndex, int cornerCount);

// A path's first corner is its start, which only a bot off the mesh has to walk to.
int FirstCornerIndex(Vec3 position, Vec3 snappedStart, int cornerCount);

float NextStall(float stalledSeconds, bool canReach, float deltaTime);
bool IsBreaching(float stalledSeconds, float breachSeconds);
Vec3 BreachPoint(Vec3 position, Vec3 targetFeet, float speed, float speedFactor, float deltaTime);

// The reach extends below the feet by its radius, so that stepping down a kerb is no escape.
bool IsWithinReach(Vec3 botFeet, Vec3 targetFeet, float radius, float height);

bool CanHop(Vec3 botFeet, Vec3 targetFeet, bool canReach, float maxHorizontal, float maxVertical);

// A parabola that is `arcMeters` above the straight line at its middle; t is clamped to 0..1.
Vec3 HopPoint(Vec3 from, Vec3 to, float arcMeters, float t);

Vec3 FeetOf(Vec3 center, float height);

}
