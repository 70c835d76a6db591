#pragma once

#include "engine/core/math.h"

#include <optional>
#include <span>
#include <vector>

// The geometry under every physics query: a capsule against one convex shape.
namespace Engine {

// Everything within `radius` of the convex hull of `points`: one point makes a sphere, two a capsule, eight a box.
struct ConvexShape {
    std::span<const Vec3> points;
    float radius = 0;
};

std::vector<Vec3> BoxCorners(Vec3 center, Vec3 halfExtents, Quat rotation);

// Everything within `radius` of a segment. Equal ends make a sphere, and with no radius a point.
struct Capsule {
    Vec3 bottom{0};
    Vec3 top{0};
    float radius = 0;
};

struct Bounds {
    Vec3 min{0};
    Vec3 max{0};

    static Bounds Of(const ConvexShape& shape);
    static Bounds Of(const Capsule& capsule);
    Bounds Grown(float margin) const { return {min - margin, max + margin}; }
    Bounds Swept(Vec3 motion) const { return {glm::min(min, min + motion), glm::max(max, max + motion)}; }
    bool Overlaps(const Bounds& other) const;
};

struct Contact {
    float distance = 0;  // metres
    Vec3 point{0};       // on the shape
    Vec3 normal{0};      // from the shape towards the capsule
};

// The distance is the gap between the two, negative by the depth of an overlap.
Contact MeasureGap(const Capsule& capsule, const ConvexShape& shape);

bool Overlaps(const Capsule& capsule, const ConvexShape& shape);

enum class StartOverlap {
    Ignored,  // a cast does not see the shape that it starts in
    Blocks,   // a body may leave a shape that it touches, but not go deeper
};

// The first touch of a capsule moved along a unit direction; the distance is how far it came.
std::optional<Contact> Sweep(const Capsule& capsule, Vec3 direction, float maxDistance, const ConvexShape& shape,
                             StartOverlap startOverlap);

}
