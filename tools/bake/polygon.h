#pragma once

#include "engine/core/math.h"

#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <vector>

namespace Bake {

using Engine::Quat;
using Engine::UP;
using Engine::Vec2;
using Engine::Vec3;

// Metres. Surfaces nearer to each other than this touch.
inline constexpr float TOUCH_DISTANCE = 0.001f;

struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    void Add(Vec3 point);
    bool Touches(const Bounds& other) const;
    float DistanceTo(const Bounds& other) const;
};

struct Plane {
    Vec3 normal{0};
    float offset = 0;

    float HeightOf(Vec3 point) const { return glm::dot(normal, point) - offset; }
};

// Flat, convex, and clockwise as seen from its front.
using Polygon = std::vector<Vec3>;

struct SplitPolygon {
    Polygon front;  // either may be empty
    Polygon back;
};

// A polygon that lies in the plane counts as behind it.
SplitPolygon Split(const Polygon& polygon, const Plane& plane);
bool LiesIn(const Polygon& polygon, const Plane& plane);
float Area(const Polygon& polygon);
Vec3 Center(const Polygon& polygon);
Bounds BoundsOf(const std::vector<Vec3>& points);
Vec3 NearestPointOnSegment(Vec3 start, Vec3 end, Vec3 point);
// The point must lie in the polygon's plane.
Vec3 NearestPoint(const Polygon& polygon, Vec3 normal, Vec3 point);

}
