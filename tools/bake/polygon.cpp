/*
 * Measures and cuts convex polygons, with boxes and planes to help. Calls share no state: results
 * come back by value, and only Bounds::Add changes its object. Comparisons with planes allow
 * TOUCH_DISTANCE either way, so rounding alone does not cut a thin strip off a polygon.
 */
#include "polygon.h"

#include <algorithm>
#include <cmath>

namespace Bake {

void Bounds::Add(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

bool Bounds::Touches(const Bounds& other) const {
    return DistanceTo(other) <= TOUCH_DISTANCE;
}

float Bounds::DistanceTo(const Bounds& other) const {
    // Each axis gives its gap, or zero where the boxes overlap there: gaps of 3, 0 and 4 make a
    // distance of 5.
    return glm::length(glm::max(Vec3(0), glm::max(other.min - max, min - other.max)));
}

SplitPolygon Split(const Polygon& polygon, const Plane& plane) {
    if (std::ranges::all_of(polygon, [&](Vec3 point) { return plane.HeightOf(point) <= TOUCH_DISTANCE; })) {
        return {{}, polygon};
    }
    // Must come second: a polygon within the plane passes both tests and has to leave by the
    // first.
    if (std::ranges::all_of(polygon, [&](Vec3 point) { return plane.HeightOf(point) >= -TOUCH_DISTANCE; })) {
        return {polygon, {}};
    }
    SplitPolygon halves;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec3 point = polygon[i];
        const Vec3 next = polygon[(i + 1) % polygon.size()];
        const float height = plane.HeightOf(point);
        const float nextHeight = plane.HeightOf(next);
        if (height >= -TOUCH_DISTANCE) halves.front.push_back(point);
        if (height <= TOUCH_DISTANCE) halves.back.push_back(point);
        // Points near the plane already went to both halves, so an edge is cut only if its ends
        // are clearly on opposite sides. That also keeps the divisor at 0.002 or more. Heights of
        // 3 and -1 put the crossing at 3/4 of the edge.
        if (std::min(height, nextHeight) < -TOUCH_DISTANCE && std::max(height, nextHeight) > TOUCH_DISTANCE) {
            const Vec3 crossing = point + (next - point) * (height / (height - nextHeight));
            halves.front.push_back(crossing);
            halves.back.push_back(crossing);
        }
    }
    return halves;
}

bool LiesIn(const Polygon& polygon, const Plane& plane) {
    return std::ranges::all_of(polygon, [&](Vec3 point) { return std::abs(plane.HeightOf(point)) <= TOUCH_DISTANCE; });
}

float Area(const Polygon& polygon) {
    Vec3 doubled(0);
    for (std::size_t i = 2; i < polygon.size(); ++i) {
        doubled += glm::cross(polygon[i - 1] - polygon[0], polygon[i] - polygon[0]);
    }
    return glm::length(doubled) / 2;
}

Vec3 Center(const Polygon& polygon) {
    Vec3 sum(0);
    for (Vec3 point : polygon) sum += point;
    return sum / static_cast<float>(polygon.size());
}

Bounds BoundsOf(const std::vector<Vec3>& points) {
    Bounds bounds;
    for (Vec3 point : points) bounds.Add(point);
    return bounds;
}

Vec3 NearestPointOnSegment(Vec3 start, Vec3 end, Vec3 point) {
    const Vec3 along = end - start;
    const float lengthSquared = glm::dot(along, along);
    // A segment without length would divide by zero below.
    if (lengthSquared == 0) return start;
    return start + along * std::clamp(glm::dot(point - start, along) / lengthSquared, 0.0f, 1.0f);
}

Vec3 NearestPoint(const Polygon& polygon, Vec3 normal, Vec3 point) {
    Vec3 nearest = point;
    float nearestDistance = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec3 start = polygon[i];
        const Vec3 end = polygon[(i + 1) % polygon.size()];
        // Negative means beyond this edge. Near a corner the point can be beyond two, so the
        // closer edge wins; beyond none, the point itself is returned.
        const bool isOutside = glm::dot(glm::cross(end - start, point - start), normal) < 0;
        if (!isOutside) continue;
        const Vec3 onEdge = NearestPointOnSegment(start, end, point);
        if (const float distance = glm::distance(onEdge, point); distance < nearestDistance) {
            nearestDistance = distance;
            nearest = onEdge;
        }
    }
    return nearest;
}

}
