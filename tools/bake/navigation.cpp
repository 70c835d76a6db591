/*
 * Builds a Detour navigation tile from the colliders with Recast. The solids are rasterized into a
 * height field, ground that cannot be used is struck out, and what is left becomes regions,
 * contours, polygons and at last the bytes of a tile. Each stage reads the one before it, so the
 * order is fixed, and a failed stage throws through Require.
 */
#include "navigation.h"

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>
#include <glm/gtc/type_ptr.hpp>

#include <memory>
#include <stdexcept>

namespace Bake {
namespace {

constexpr float CELL_SIZE = 0.2f;  // metres
constexpr float CELL_HEIGHT = 0.1f;
// The upward part of a unit normal; 0.7 allows slopes up to about 45 degrees.
constexpr float STEEPEST_NORMAL_Y = 0.7f;
// In cells:
constexpr int AGENT_HEIGHT = 20;
// Three cells of 0.1 make a step of 0.3 metres, and the height of 20 makes 2 metres.
constexpr int AGENT_CLIMB = 3;
// Counted in the wider cells of 0.2, so 0.4 metres.
constexpr int AGENT_RADIUS = 2;
// Areas count cells of 0.04 square metres, so this is 1.2 square metres and the merging size below
// is 16.
constexpr int SMALLEST_ISLAND = 30;
constexpr int SMALLEST_REGION = 400;
constexpr int LONGEST_EDGE = 60;
constexpr float EDGE_ERROR = 1.2f;
constexpr float DETAIL_SPACING = 6;
// Detour accepts no more than six corners per polygon.
constexpr int CORNERS_PER_POLYGON = 6;

// Holds a Recast object together with its own free function, so that it is released when Require
// throws halfway.
template <typename T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Require(bool succeeded) {
    if (!succeeded) throw std::runtime_error("cannot build the navigation mesh: is there a floor within the bounds?");
}

void Rasterize(rcContext& context, const std::vector<Solid>& colliders, rcHeightfield& field) {
    for (const Solid& solid : colliders) {
        for (const Face& face : solid.faces) {
            // Steep faces are drawn as well, since they still block the way and limit the
            // headroom.
            const unsigned char area = face.plane.normal.y > STEEPEST_NORMAL_Y ? RC_WALKABLE_AREA : RC_NULL_AREA;
            // Splits the face into a fan from its first point; five points give three triangles.
            for (std::size_t i = 2; i < face.points.size(); ++i) {
                Require(rcRasterizeTriangle(&context, glm::value_ptr(face.points[0]),
                                            glm::value_ptr(face.points[i - 1]), glm::value_ptr(face.points[i]), area,
                                            field, 1));
            }
        }
    }
}

// Recast sees only faces, so it takes the ground inside a building, or under a kill volume, for a place to walk.
void RemoveDeadGround(const MapSource& source, rcCompactHeightfield& field) {
    const SolidGrid grid(source.colliders);
    std::vector<Bounds> deadly;
    for (const Engine::MapMarker& volume : source.map.MarkersOfKind(Engine::MapMarkerKind::KILL_VOLUME)) {
        deadly.push_back({volume.position - volume.size / 2.0f, volume.position + volume.size / 2.0f});
    }
    for (int z = 0; z < field.height; ++z) {
        for (int x = 0; x < field.width; ++x) {
            const rcCompactCell& cell = field.cells[z * field.width + x];
            for (int span = cell.index; span < cell.index + cell.count; ++span) {
                // The test point is the middle of the cell, one climb above the floor. Right at
                // the floor it could fall inside the solid that carries it.
                const Vec3 cells(x + 0.5f, field.spans[span].y + AGENT_CLIMB, z + 0.5f);
                // Cell 4 in x lies 4.5 * 0.2 = 0.9 metres from the field's corner, and a floor at
                // 10 has its knee 13 * 0.1 = 1.3 metres up.
                const Vec3 knee = glm::make_vec3(field.bmin) + cells * Vec3(CELL_SIZE, CELL_HEIGHT, CELL_SIZE);
                // A box without size stands for the point.
                const auto kills = [&](const Bounds& volume) { return volume.Touches({knee, knee}); };
                if (knee.y > source.map.boundsMax.y || grid.Containing(knee) || std::ranges::any_of(deadly, kills)) {
                    field.areas[span] = RC_NULL_AREA;
                }
            }
        }
    }
}

void MarkPlots(rcContext& context, const MapSource& source, rcCompactHeightfield& field) {
    constexpr float HEIGHT = 1;
    for (const Engine::MapMarker& tower : source.map.MarkersOfKind(Engine::MapMarkerKind::TOWER)) {
        // The cylinder reaches half a metre below and above the marker, so a floor slightly off
        // its height is still marked.
        const Vec3 foot = tower.position - UP * (HEIGHT / 2);
        rcMarkCylinderArea(&context, &foot.x, Engine::MAP_PLOT_RADIUS, HEIGHT, Engine::MAP_PLOT_AREA, field);
    }
}

Owned<rcCompactHeightfield> FindWalkableGround(rcContext& context, const MapSource& source) {
    // Recast rounds a floor up to the next cell; starting just off the round figures keeps that to a centimetre.
    const Vec3 min = source.map.boundsMin - UP * 0.49f;
    const Vec3 max = source.map.boundsMax + UP;
    int width = 0;
    int depth = 0;
    rcCalcGridSize(&min.x, &max.x, CELL_SIZE, &width, &depth);

    const Owned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
    Require(rcCreateHeightfield(&context, *field, width, depth, &min.x, &max.x, CELL_SIZE, CELL_HEIGHT));
    Rasterize(context, source.colliders, *field);
    // Makes low obstacles that can be stepped onto walkable, before the next filter strikes out
    // floors with too little headroom.
    rcFilterLowHangingWalkableObstacles(&context, AGENT_CLIMB, *field);
    rcFilterWalkableLowHeightSpans(&context, AGENT_HEIGHT, *field);

    Owned<rcCompactHeightfield> ground(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    Require(rcBuildCompactHeightfield(&context, AGENT_HEIGHT, AGENT_CLIMB, *field, *ground));
    // Comes before the erosion, so that the agent's radius is kept from kill volumes and solid
    // insides too.
    RemoveDeadGround(source, *ground);
    Require(rcErodeWalkableArea(&context, AGENT_RADIUS, *ground));
    // Comes before the regions, which do not mix areas, so that plots get polygons of their own.
    // Ground already struck out stays so.
    MarkPlots(context, source, *ground);
    Require(rcBuildDistanceField(&context, *ground));
    Require(rcBuildRegions(&context, *ground, 0, SMALLEST_ISLAND, SMALLEST_REGION));
    return ground;
}

std::vector<std::uint8_t> MakeTile(const rcPolyMesh& mesh, const rcPolyMeshDetail& detail) {
    // Detour's default filter passes over polygons without any flag, so each gets one.
    const std::vector<unsigned short> flags(mesh.npolys, 1);
    dtNavMeshCreateParams tile{};
    tile.verts = mesh.verts;
    tile.vertCount = mesh.nverts;
    tile.polys = mesh.polys;
    tile.polyFlags = flags.data();
    tile.polyAreas = mesh.areas;
    tile.polyCount = mesh.npolys;
    tile.nvp = mesh.nvp;
    tile.detailMeshes = detail.meshes;
    tile.detailVerts = detail.verts;
    tile.detailVertsCount = detail.nverts;
    tile.detailTris = detail.tris;
    tile.detailTriCount = detail.ntris;
    rcVcopy(tile.bmin, mesh.bmin);
    rcVcopy(tile.bmax, mesh.bmax);
    // Recast's settings are counted in cells, but the tile wants metres.
    tile.walkableHeight = AGENT_HEIGHT * CELL_HEIGHT;
    tile.walkableRadius = AGENT_RADIUS * CELL_SIZE;
    tile.walkableClimb = AGENT_CLIMB * CELL_HEIGHT;
    tile.cs = CELL_SIZE;
    tile.ch = CELL_HEIGHT;
    tile.buildBvTree = true;

    unsigned char* data = nullptr;
    int size = 0;
    Require(dtCreateNavMeshData(&tile, &data, &size));
    // The bytes belong to Detour's allocator, so they are copied before dtFree gives them back.
    std::vector<std::uint8_t> bytes(data, data + size);
    dtFree(data);
    return bytes;
}

}

std::vector<std::uint8_t> BuildNavMesh(const MapSource& source) {
    rcContext context(false);
    const auto ground = FindWalkableGround(context, source);
    const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
    Require(rcBuildContours(&context, *ground, EDGE_ERROR, LONGEST_EDGE, *contours));
    const Owned<rcPolyMesh> mesh(rcAllocPolyMesh(), rcFreePolyMesh);
    Require(rcBuildPolyMesh(&context, *contours, CORNERS_PER_POLYGON, *mesh));
    const Owned<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
    // Heights are sampled every 6 * 0.2 = 1.2 metres and may differ from the ground by one cell
    // height.
    Require(rcBuildPolyMeshDetail(&context, *mesh, *ground, DETAIL_SPACING * CELL_SIZE, CELL_HEIGHT, *detail));
    return MakeTile(*mesh, *detail);
}

}
