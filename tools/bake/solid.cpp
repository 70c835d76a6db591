/*
 * Builds convex solids from corner points and finds them again by place. MakeSolid tries the
 * planes through the corners, keeps the outermost and orders the points of each face; Place later
 * moves all that was derived from them. SolidGrid files finished solids into columns over x and z.
 * It holds pointers, so the list of solids must outlive it, and neither the list nor a solid's
 * place may change meanwhile.
 */
#include "solid.h"

#include <algorithm>
#include <cmath>

namespace Bake {
namespace {

constexpr int GRID_CELLS = 128;  // along each side
constexpr float LEVEL_NORMAL_Y = 0.999f;
constexpr float FLATNESS = 0.0002f;  // metres

Face MakeFace(const std::vector<Vec3>& corners, const Plane& plane) {
    Face face;
    face.plane = plane;
    const bool isLevel = std::abs(plane.normal.y) > LEVEL_NORMAL_Y;
    // A level normal is parallel to UP, or nearly, and their cross product gives no usable
    // direction, so z stands in. Its sign follows the normal, which makes right +x on floors and
    // ceilings alike.
    face.right = glm::normalize(glm::cross(plane.normal, isLevel ? Vec3(0, 0, plane.normal.y) : UP));
    face.down = glm::cross(plane.normal, face.right);
    for (Vec3 corner : corners) {
        // The corners of a flat block coincide in pairs, and a face must list each place once.
        const bool isKnown = std::ranges::find(face.points, corner) != face.points.end();
        if (!isKnown && std::abs(plane.HeightOf(corner)) <= FLATNESS) face.points.push_back(corner);
    }
    const Vec3 center = Center(face.points);
    // Going by angle from right toward down is clockwise from the front, as Polygon demands. One
    // turn around the center is enough because the face is convex.
    std::ranges::sort(face.points, {}, [&](Vec3 point) {
        const Vec2 flat = face.Project(point - center);
        return std::atan2(flat.y, flat.x);
    });
    return face;
}

void AddFaceIfOutermost(Solid& solid, Vec3 normal, Vec3 onPlane) {
    const Plane plane{normal, glm::dot(normal, onPlane)};
    const auto isOutside = [&](Vec3 corner) { return plane.HeightOf(corner) > FLATNESS; };
    const auto isSame = [&](const Face& face) { return glm::dot(face.plane.normal, normal) > 0.9999f; };
    // Many triples of corners span the same plane, so a direction that already has a face is
    // skipped.
    if (std::ranges::none_of(solid.corners, isOutside) && std::ranges::none_of(solid.faces, isSame)) {
        solid.faces.push_back(MakeFace(solid.corners, plane));
    }
}

}

Vec3 Face::NormalAt(Vec3 point) const {
    if (!curvature) return plane.normal;
    const Vec3 offset = point - curvature->center;
    const Vec3 outward = offset - curvature->axis * glm::dot(offset, curvature->axis);
    // On the axis there is no outward direction to normalize.
    if (glm::length(outward) < TOUCH_DISTANCE) return plane.normal;
    const float slope = glm::dot(plane.normal, curvature->axis);
    // Keeps the facet's tilt along the axis and takes only the heading from the point, so cones
    // work too: a slope of 0.6 leaves 0.8 for the outward part. A ball's zero axis makes the slope
    // 0.
    return glm::normalize(glm::normalize(outward) * std::sqrt(1 - slope * slope) + curvature->axis * slope);
}

bool Solid::Contains(Vec3 point) const {
    return std::ranges::all_of(faces, [&](const Face& face) { return face.plane.HeightOf(point) < TOUCH_DISTANCE; });
}

void Solid::Place(const Placement& placement) {
    for (Vec3& corner : corners) corner = placement.Apply(corner);
    for (Face& face : faces) {
        for (Vec3& point : face.points) point = placement.Apply(point);
        face.plane.normal = placement.rotation * face.plane.normal;
        // Needs the moved points and the turned normal, so it must follow both.
        face.plane.offset = glm::dot(face.plane.normal, face.points[0]);
        face.right = placement.rotation * face.right;
        face.down = placement.rotation * face.down;
        if (face.curvature) {
            face.curvature = {placement.Apply(face.curvature->center), placement.rotation * face.curvature->axis};
        }
    }
    bounds = BoundsOf(corners);
}

Solid MakeSolid(const std::vector<Vec3>& corners) {
    Solid solid;
    solid.corners = corners;
    solid.bounds = BoundsOf(corners);
    for (std::size_t a = 0; a < corners.size(); ++a) {
        for (std::size_t b = 0; b < a; ++b) {
            for (std::size_t c = 0; c < b; ++c) {
                const Vec3 across = glm::cross(corners[b] - corners[a], corners[c] - corners[a]);
                // Corners that coincide or lie in a line span no plane.
                if (glm::length(across) < 1e-6f) continue;
                AddFaceIfOutermost(solid, glm::normalize(across), corners[a]);
                AddFaceIfOutermost(solid, -glm::normalize(across), corners[a]);
            }
        }
    }
    return solid;
}

SolidGrid::SolidGrid(const std::vector<Solid>& solids) : _cells(static_cast<std::size_t>(GRID_CELLS) * GRID_CELLS) {
    // A box that is never empty keeps CellOf from dividing by zero, even without solids.
    _bounds = {Vec3(-1), Vec3(1)};
    for (const Solid& solid : solids) {
        _bounds.Add(solid.bounds.min);
        _bounds.Add(solid.bounds.max);
    }
    for (const Solid& solid : solids) {
        // The margin is needed because Containing looks into a single cell, while Contains accepts
        // points up to a millimetre outside.
        const glm::ivec2 first = CellOf(solid.bounds.min - TOUCH_DISTANCE);
        const glm::ivec2 last = CellOf(solid.bounds.max + TOUCH_DISTANCE);
        for (int z = first.y; z <= last.y; ++z) {
            for (int x = first.x; x <= last.x; ++x) _cells[z * GRID_CELLS + x].push_back(&solid);
        }
    }
}

glm::ivec2 SolidGrid::CellOf(Vec3 point) const {
    const Vec3 share = (point - _bounds.min) / (_bounds.max - _bounds.min);
    // Places outside the bounds fall into the border cells. With bounds from -64 to 64 a cell is 1
    // m wide, and x = 0.5 lands in cell 64.
    return glm::clamp(glm::ivec2(Vec2(share.x, share.z) * float{GRID_CELLS}), 0, GRID_CELLS - 1);
}

std::vector<const Solid*> SolidGrid::Touching(const Bounds& bounds) const {
    std::vector<const Solid*> found;
    const glm::ivec2 first = CellOf(bounds.min);
    const glm::ivec2 last = CellOf(bounds.max);
    for (int z = first.y; z <= last.y; ++z) {
        for (int x = first.x; x <= last.x; ++x) {
            for (const Solid* solid : _cells[z * GRID_CELLS + x]) {
                if (solid->bounds.Touches(bounds)) found.push_back(solid);
            }
        }
    }
    // The solids lie in one vector, so the order of addresses is the order of the list. Sorting
    // also brings together the repeats from neighbouring cells, which unique needs.
    std::ranges::sort(found);
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

const Solid* SolidGrid::Containing(Vec3 point) const {
    const glm::ivec2 cell = CellOf(point);
    for (const Solid* solid : _cells[cell.y * GRID_CELLS + cell.x]) {
        if (solid->isOpaque && solid->Contains(point)) return solid;
    }
    return nullptr;
}

}
