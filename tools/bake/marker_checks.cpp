/*
 * Loads the finished navigation tile into Detour and tests the map's markers against it. Apart
 * from kill volumes, each must lie close to the mesh and have a way to the player's spawn. The
 * first fault throws at the place where that marker was written, so markers and markerParts must
 * run in step.
 */
#include "navigation.h"

#include <fmt/core.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <array>
#include <stdexcept>

namespace Bake {
namespace {

using namespace Engine;

const Vec3 MARKER_TOLERANCE{0.3f, 0.5f, 0.3f};  // metres off the navigation mesh
constexpr int MOST_POLYGONS = 4096;

class Walker {
public:
    explicit Walker(std::vector<std::uint8_t> tile) : _tile(std::move(tile)) {
        // Detour works on the bytes in place and, without flags, leaves them to their owner. The
        // tile must therefore outlive the mesh, which its place as the first member ensures.
        if (dtStatusFailed(_mesh.init(_tile.data(), static_cast<int>(_tile.size()), 0)) ||
            dtStatusFailed(_query.init(&_mesh, MOST_POLYGONS))) {
            throw std::runtime_error("the navigation mesh cannot be loaded");
        }
    }

    // Zero when the point is off the mesh.
    dtPolyRef PolygonAt(Vec3 point) const {
        dtPolyRef polygon = 0;
        Vec3 nearest(0);
        _query.findNearestPoly(&point.x, &MARKER_TOLERANCE.x, &_filter, &polygon, &nearest.x);
        // Detour looks for polygons by their bounding boxes, so the nearest point found can still
        // lie outside the tolerance. One that is 0.35 metres off in x is turned down.
        return glm::all(glm::lessThanEqual(glm::abs(nearest - point), MARKER_TOLERANCE)) ? polygon : 0;
    }

    bool CanWalk(Vec3 from, Vec3 to) const {
        std::array<dtPolyRef, MOST_POLYGONS> path{};
        int length = 0;
        _query.findPath(PolygonAt(from), PolygonAt(to), &from.x, &to.x, &_filter, path.data(), &length, MOST_POLYGONS);
        // When the goal is out of reach Detour gives a path to the nearest polygon it could get
        // to, so only the last polygon tells whether the walk succeeds.
        return length > 0 && path[length - 1] == PolygonAt(to);
    }

private:
    std::vector<std::uint8_t> _tile;
    dtNavMesh _mesh;
    dtNavMeshQuery _query;
    dtQueryFilter _filter;
};

}

void CheckMarkers(const MapSource& source, const std::vector<std::uint8_t>& navMesh) {
    const Walker walker(navMesh);
    const auto& markers = source.map.markers;
    const auto require = [&](const char* problem, const auto& holdsAt) {
        for (std::size_t i = 0; i < markers.size(); ++i) {
            const Vec3 at = markers[i].position;
            if (markers[i].kind == MapMarkerKind::KILL_VOLUME || holdsAt(at)) continue;
            source.markerParts[i].Fail(
                fmt::format("the {} at [{:g}, {:g}, {:g}] {}", markers[i].kind, at.x, at.y, at.z, problem));
        }
    };
    const Vec3 spawn = source.map.MarkersOfKind(MapMarkerKind::PLAYER_SPAWN).front().position;
    // This check runs over all markers first, so that one off the mesh is not reported as lacking
    // a path.
    require("is not on free ground", [&](Vec3 at) { return walker.PolygonAt(at) != 0; });
    require("has no path to the playerSpawn", [&](Vec3 at) { return walker.CanWalk(at, spawn); });
}

}
