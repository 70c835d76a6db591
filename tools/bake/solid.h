#pragma once

#include "polygon.h"

#include <optional>

namespace Bake {

inline constexpr int NO_MATERIAL = -1;

// Where a shape or a prefab stands in its parent.
struct Placement {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};

    Vec3 Apply(Vec3 point) const { return position + rotation * point; }
    Placement Then(const Placement& child) const { return {Apply(child.position), rotation * child.rotation}; }
};

// Facets of a round shape are lit as the curve that they stand for.
struct Curvature {
    Vec3 center{0};
    Vec3 axis{0};  // zero for a ball
};

struct Face {
    Polygon points;
    Plane plane;
    Vec3 right{0};  // the texture's directions, as seen from the front
    Vec3 down{0};
    int material = NO_MATERIAL;
    Vec2 uvScale{1};
    Vec2 uvOffset{0};
    std::optional<Curvature> curvature;

    Vec2 Project(Vec3 point) const { return {glm::dot(point, right), glm::dot(point, down)}; }
    Vec2 UvAt(Vec3 point) const { return Project(point) * uvScale + uvOffset; }
    Vec3 NormalAt(Vec3 point) const;
};

// A convex shape, or a flat panel. Everything in a map is made of these.
struct Solid {
    std::vector<Vec3> corners;
    std::vector<Face> faces;
    Bounds bounds;
    bool isOpaque = false;  // it has a volume, and nothing inside that can be seen

    bool Contains(Vec3 point) const;
    void Place(const Placement& placement);
};

// The convex hull of a few dozen points at most. Flat points make a panel with two faces.
Solid MakeSolid(const std::vector<Vec3>& corners);

// Finds the solids near a place without looking at all of them.
class SolidGrid {
public:
    explicit SolidGrid(const std::vector<Solid>& solids);

    // In the order in which the solids were listed.
    std::vector<const Solid*> Touching(const Bounds& bounds) const;
    const Solid* Containing(Vec3 point) const;

private:
    glm::ivec2 CellOf(Vec3 point) const;

    Bounds _bounds;
    std::vector<std::vector<const Solid*>> _cells;
};

}
