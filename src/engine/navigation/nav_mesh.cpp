/*
 * Answers walking queries on one baked Detour tile. A path query snaps both ends to the mesh,
 * finds a corridor of polygons, pulls a straight line through it, and then samples the ground's
 * height along that line. Append thins the samples to the corners that matter. Plots are opened
 * and closed through polygon flags, which the shared filter checks in every later search and path.
 */
#include "engine/navigation/nav_mesh.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <stdexcept>
#include <vector>

#include "engine/assets/map_data.h"

namespace Engine {
namespace {

constexpr int MAX_SEARCH_NODES = 4096;
// A longer route is cut here; its last polygon is then not the goal's, which makes the path
// partial.
constexpr int MAX_PATH_POLYGONS = 512;
constexpr float ON_MESH_RADIUS = 1;        // metres; a path's end any farther from the mesh is off it
constexpr float GOAL_SEARCH_RADIUS = 50;   // metres
constexpr float HEIGHT_SAMPLE_GAP = 1;     // metres along a path
constexpr float CORNER_TOLERANCE = 0.01f;  // metres sideways that a dropped corner may stick out
constexpr float SLOPE_TOLERANCE = 0.1f;    // the same for its height

// Polygon flags.
constexpr unsigned short OPEN = 1;
// The filter shuts out this flag, but it also needs some flag to be set, so an open polygon
// carries OPEN rather than zero.
constexpr unsigned short CLOSED = 2;

struct MeshPoint {
    dtPolyRef polygon = 0;
    Vec3 position{0};
};

// Detour's own search prefers a polygon right above or below, and reaches into the corners of its search box.
class NearestPointQuery final : public dtPolyQuery {
public:
    // The radius is the first distance to beat, so a polygon beyond it is never accepted.
    NearestPointQuery(const dtNavMeshQuery& query, Vec3 point, float radius)
        : _query(query), _point(point), _nearestDistance(radius) {}

    // Detour may hand over the polygons in several batches, so the best one so far is kept in the
    // members.
    void process(const dtMeshTile*, dtPoly**, dtPolyRef* polygons, int count) override {
        for (const dtPolyRef polygon : std::span(polygons, count)) {
            Vec3 closest;
            if (dtStatusFailed(_query.closestPointOnPoly(polygon, &_point.x, &closest.x, nullptr))) continue;
            const float distance = glm::distance(closest, _point);
            if (distance > _nearestDistance) continue;
            _nearestDistance = distance;
            _nearest = MeshPoint{polygon, closest};
        }
    }

    std::optional<MeshPoint> Nearest() const { return _nearest; }

private:
    const dtNavMeshQuery& _query;
    Vec3 _point;
    float _nearestDistance;
    std::optional<MeshPoint> _nearest;
};

// Tells whether a corner can be dropped, judging its place in plan and its height separately. From
// (0, 0, 0) to (4, 2, 0), the point (2, 1, 0) has share 8 / 16 = 0.5 and expected height 1, so it
// lies between. At height 1.3 it would be 0.3 off and stay.
bool LiesBetween(Vec3 point, Vec3 from, Vec3 to) {
    const Vec2 line{to.x - from.x, to.z - from.z};
    const Vec2 offset{point.x - from.x, point.z - from.z};
    // Without a sideways direction there is nothing to project on, and the division below could be
    // by zero.
    if (glm::length(line) < CORNER_TOLERANCE) return true;
    const float share = glm::clamp(glm::dot(offset, line) / glm::dot(line, line), 0.0f, 1.0f);
    return glm::distance(offset, line * share) <= CORNER_TOLERANCE &&
           std::abs(glm::mix(from.y, to.y, share) - point.y) <= SLOPE_TOLERANCE;
}

}

void NavMeshPath::Append(Vec3 corner) {
    // Merging comes before the capacity check, so a straight stretch can still be extended when
    // the array is full. Samples at x = 0, 1 and 2 on flat ground leave the corners 0 and 2.
    if (_count >= 2 && LiesBetween(_corners[_count - 1], _corners[_count - 2], corner)) --_count;
    if (_count == MAX_CORNERS) {
        _status = NavMeshPathStatus::Partial;
        return;
    }
    _corners[_count++] = corner;
}

// The arrays are scratch space that CalculatePath overwrites although it is const, so two paths
// must not be calculated on one mesh at the same time.
struct NavMesh::Detour {
    std::optional<MeshPoint> Nearest(Vec3 point, float radius) const {
        NearestPointQuery search(query, point, radius);
        const Vec3 halfExtents(radius);
        query.queryPolygons(&point.x, &halfExtents.x, &filter, &search);
        return search.Nearest();
    }

    // The mesh points into these bytes instead of owning them. Being declared first, they are
    // destroyed after it.
    std::vector<std::uint8_t> tile;
    dtNavMesh mesh;
    dtNavMeshQuery query;
    dtQueryFilter filter;
    std::array<dtPolyRef, MAX_PATH_POLYGONS> corridor;
    // 512 polygons in a row share 511 edges; the start and the end make 513.
    std::array<Vec3, MAX_PATH_POLYGONS + 1> crossings;
    std::array<dtPolyRef, MAX_PATH_POLYGONS + 1> enteredPolygons;
};

NavMesh::NavMesh(std::span<const std::uint8_t> tile) : _detour(std::make_unique<Detour>()) {
    _detour->tile.assign(tile.begin(), tile.end());
    // The size is checked first because init reads the header from the bytes, and the query can
    // only be set up on a loaded mesh.
    const bool isLoaded = tile.size() >= sizeof(dtMeshHeader) &&
                          dtStatusSucceed(_detour->mesh.init(_detour->tile.data(), int(tile.size()), 0)) &&
                          dtStatusSucceed(_detour->query.init(&_detour->mesh, MAX_SEARCH_NODES));
    if (!isLoaded) throw std::runtime_error("The navigation mesh cannot be read.");
    _detour->filter.setExcludeFlags(CLOSED);
}

// Defined here because the unique_ptr needs the complete Detour type to delete it.
NavMesh::~NavMesh() = default;

std::optional<Vec3> NavMesh::SamplePosition(Vec3 point, float radius) const {
    // Most points lie on the mesh, and a small search that finds something has found the nearest.
    auto nearest = _detour->Nearest(point, std::min(radius, ON_MESH_RADIUS));
    if (!nearest && radius > ON_MESH_RADIUS) nearest = _detour->Nearest(point, radius);
    return nearest ? std::optional(nearest->position) : std::nullopt;
}

void NavMesh::SetPlotOpen(Vec3 center, bool isOpen) {
    constexpr int MOST_POLYGONS = 128;
    const Vec3 halfExtents(MAP_PLOT_RADIUS);
    // The default filter excludes no flags, so closed polygons are found too and can be opened
    // again.
    const dtQueryFilter everything;
    std::array<dtPolyRef, MOST_POLYGONS> polygons;
    int count = 0;
    _detour->query.queryPolygons(&center.x, &halfExtents.x, &everything, polygons.data(), &count, MOST_POLYGONS);
    for (const dtPolyRef polygon : std::span(polygons.data(), count)) {
        unsigned char area = 0;
        _detour->mesh.getPolyArea(polygon, &area);
        // The search box also catches ordinary ground around the plot, which must keep its flags.
        if (area == MAP_PLOT_AREA) _detour->mesh.setPolyFlags(polygon, isOpen ? OPEN : CLOSED);
    }
}

bool NavMesh::CalculatePath(Vec3 from, Vec3 to, NavMeshPath& path) const {
    // Reset first, so that each early return leaves an empty, invalid path even when the caller
    // reuses one.
    path._status = NavMeshPathStatus::Invalid;
    path._count = 0;
    Detour& detour = *_detour;
    const auto start = detour.Nearest(from, ON_MESH_RADIUS);
    if (!start) return false;
    auto goal = detour.Nearest(to, ON_MESH_RADIUS);
    const bool isGoalOnMesh = goal.has_value();
    // A goal 3 m off the mesh fails the first search and is moved to the nearest ground by this
    // one; the path there still counts as partial.
    if (!goal) goal = detour.Nearest(to, GOAL_SEARCH_RADIUS);
    if (!goal) return false;

    int polygonCount = 0;
    detour.query.findPath(start->polygon, goal->polygon, &start->position.x, &goal->position.x, &detour.filter,
                          detour.corridor.data(), &polygonCount, MAX_PATH_POLYGONS);
    if (polygonCount == 0) return false;
    const dtPolyRef lastPolygon = detour.corridor[polygonCount - 1];
    Vec3 end;
    // If the goal can't be reached, the corridor stops at another polygon, so the end is moved to
    // that polygon's point closest to the goal.
    detour.query.closestPointOnPoly(lastPolygon, &goal->position.x, &end.x, nullptr);

    int crossingCount = 0;
    // Asking for all crossings puts a point on each polygon edge on the way, so every stretch lies
    // in one polygon, whose height can then be sampled.
    detour.query.findStraightPath(&start->position.x, &end.x, detour.corridor.data(), polygonCount,
                                  &detour.crossings[0].x, nullptr, detour.enteredPolygons.data(), &crossingCount,
                                  int(detour.crossings.size()), DT_STRAIGHTPATH_ALL_CROSSINGS);
    if (crossingCount == 0) return false;

    const bool isComplete = isGoalOnMesh && lastPolygon == goal->polygon;
    // Set before the corners are added, because Append lowers it to Partial when they don't fit.
    path._status = isComplete ? NavMeshPathStatus::Complete : NavMeshPathStatus::Partial;
    // One polygon can cover both a floor and a ramp, so the ground's height is sampled on the way across it.
    for (int i = 0; i + 1 < crossingCount; ++i) {
        const Vec3 entry = detour.crossings[i];
        const Vec3 exit = detour.crossings[i + 1];
        // A stretch of 2.5 m gets 1 + 2 = 3 samples, at 0, 1/3 and 2/3. The exit is left to the
        // next stretch, or to the final Append. Two equal crossings still give one sample, so the
        // division is never by zero.
        const int samples = 1 + int(glm::distance(entry, exit) / HEIGHT_SAMPLE_GAP);
        for (int sample = 0; sample < samples; ++sample) {
            Vec3 point = glm::mix(entry, exit, float(sample) / float(samples));
            float height = 0;
            // If this fails, the point keeps the height interpolated between the crossings.
            if (dtStatusSucceed(detour.query.getPolyHeight(detour.enteredPolygons[i], &point.x, &height))) {
                point.y = height;
            }
            path.Append(point);
        }
    }
    path.Append(end);
    return true;
}

}
