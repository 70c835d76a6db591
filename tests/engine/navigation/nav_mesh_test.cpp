/*
 * Bakes a small walkable mesh in memory with Detour's own builder and checks what NavMesh makes of
 * it. Each test constructs its mesh from a fresh copy of the same tile, then asks for the nearest
 * point or for a path and compares the answer with positions worked out by hand. The path object
 * is handed in by the caller and filled by the call, so one test reuses it to show that old
 * corners do not linger.
 */
#include "engine/navigation/nav_mesh.h"

#include <gtest/gtest.h>
#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMeshBuilder.h>

#include <vector>

namespace Engine {
namespace {

// Squares of 4 m: a floor from the origin, a ramp ahead of it that rises 2 m, a landing, and a wing to the landing's
// right. An island floats 3 m up, to the right of the floor.
std::vector<std::uint8_t> BakeTile() {
    constexpr unsigned short NONE = 0xffff;
    const unsigned short vertices[][3] = {{0, 0, 0}, {4, 0, 0},  {0, 0, 4},  {4, 0, 4}, {0, 2, 8},
                                          {4, 2, 8}, {0, 2, 12}, {4, 2, 12}, {8, 2, 8}, {8, 2, 12},
                                          {6, 3, 0}, {6, 3, 4},  {10, 3, 4}, {10, 3, 0}};
    // The first four numbers are vertices and the last four name the polygon across the edge that
    // starts at the matching vertex. The floor's second edge runs from vertex 2 to 3 and leads to
    // polygon 1, the ramp, whose last edge leads back to 0. The island has no neighbours, so no
    // path reaches it.
    const unsigned short polygons[][8] = {{0, 2, 3, 1, NONE, 1, NONE, NONE},
                                          {2, 4, 5, 3, NONE, 2, NONE, 0},
                                          {4, 6, 7, 5, NONE, NONE, 3, 1},
                                          {5, 7, 9, 8, 2, NONE, NONE, NONE},
                                          {10, 11, 12, 13, NONE, NONE, NONE, NONE}};
    const unsigned short flags[] = {1, 1, 1, 1, 1};
    const unsigned char areas[5] = {};
    dtNavMeshCreateParams params{};
    params.verts = vertices[0];
    params.vertCount = std::size(vertices);
    params.polys = polygons[0];
    params.polyCount = std::size(polygons);
    params.polyFlags = flags;
    params.polyAreas = areas;
    params.nvp = 4;
    // Cells of one metre let the vertex integers be read as metres.
    params.cs = params.ch = 1;
    std::ranges::fill(params.bmax, 12.0f);

    unsigned char* data = nullptr;
    int size = 0;
    EXPECT_TRUE(dtCreateNavMeshData(&params, &data, &size));
    std::vector<std::uint8_t> tile(data, data + size);
    dtFree(data);
    return tile;
}

TEST(NavMesh, SamplesTheNearestPointOnlyWithinTheRadius) {
    const NavMesh mesh(BakeTile());
    EXPECT_EQ(mesh.SamplePosition({2, 2.5f, 2}, 3), Vec3(2, 0, 2));
    // The island's edge is 0.71 m away and the floor's 2.9 m, so the island wins although both are
    // within reach.
    EXPECT_EQ(mesh.SamplePosition({5.5f, 2.5f, 2}, 5), Vec3(6, 3, 2));
    // Inside the box that the radius spans, but 3.46 m away.
    EXPECT_FALSE(mesh.SamplePosition({-2, 2, -2}, 3));
    EXPECT_EQ(mesh.SamplePosition({-2, 2, -2}, 3.5f), Vec3(0));
}

TEST(NavMesh, APathHasACornerWhereItTurnsOrItsSlopeChanges) {
    const NavMesh mesh(BakeTile());
    NavMeshPath path;
    ASSERT_TRUE(mesh.CalculatePath({2, 0, 0.5f}, {7, 2, 9}, path));
    EXPECT_EQ(path.Status(), NavMeshPathStatus::Complete);
    // The straight line from the start to the inner corner at (4, 8) crosses the foot of the ramp
    // at x = 2 + 2 * 3.5 / 7.5 = 2.933.
    const Vec3 expected[] = {{2, 0, 0.5f}, {2.933f, 0, 4}, {4, 2, 8}, {7, 2, 9}};
    ASSERT_EQ(path.Corners().size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i)
        EXPECT_LT(glm::distance(path.Corners()[i], expected[i]), 0.01f) << i;
}

TEST(NavMesh, TellsAPartialPathFromAnInvalidOne) {
    const NavMesh mesh(BakeTile());
    NavMeshPath path;
    // One goal is on the island and the other is off the mesh, and both paths end at the floor's
    // nearest edge.
    for (const Vec3 goal : {Vec3(8, 3, 2), Vec3(-9, 0, 2)}) {
        ASSERT_TRUE(mesh.CalculatePath({2, 0, 2}, goal, path));
        EXPECT_EQ(path.Status(), NavMeshPathStatus::Partial);
        EXPECT_EQ(path.Corners().back(), Vec3(goal.x > 0 ? 4 : 0, 0, 2));
    }
    // A start off the mesh gives no path at all, and the corners of the previous one must be gone.
    EXPECT_FALSE(mesh.CalculatePath({-9, 0, 2}, {2, 0, 2}, path));
    EXPECT_EQ(path.Status(), NavMeshPathStatus::Invalid);
    EXPECT_TRUE(path.Corners().empty());
    EXPECT_THROW(NavMesh(std::vector<std::uint8_t>(200)), std::runtime_error);
}

}
}
