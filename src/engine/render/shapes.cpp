/*
 * Builds the triangle meshes of simple solids: the vertices go in first, with the normals they are
 * shaded by, and are then joined by index. Boxes and extruded outlines place their own vertices,
 * while round solids are stacked from rings that JoinGrid stitches together. Every index goes in
 * through AddTriangle, which drops empty triangles and turns the rest to agree with their normals,
 * so the builders may hand it collapsed strips in either winding. Each call fills a Shape of its
 * own, and no state is shared.
 */
#include "engine/render/shapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <numeric>

namespace Engine::Shapes {
namespace {

constexpr float HALF_TURN = std::numbers::pi_v<float>;
// Edges that bend by less than 40 degrees are shaded as one curve.
constexpr float SMOOTH_COSINE = 0.766f;
// Compared with the squared length of a cross product, which is twice the triangle's area: a
// length below 1e-10 counts as empty.
constexpr float EMPTY_AREA_SQUARED = 1e-20f;

std::uint32_t NextIndex(const Shape& shape) {
    return static_cast<std::uint32_t>(shape.vertices.size());
}

// Takes the winding from the normals, so that no builder has to think about it.
void AddTriangle(Shape& shape, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const auto& v = shape.vertices;
    const Vec3 face = glm::cross(v[b].position - v[a].position, v[c].position - v[a].position);
    if (glm::dot(face, face) < EMPTY_AREA_SQUARED) return;
    if (glm::dot(face, v[a].normal + v[b].normal + v[c].normal) < 0) std::swap(b, c);
    shape.indices.insert(shape.indices.end(), {a, b, c});
}

// Joins the vertices from `first` on, which were added in rows of `columns`.
void JoinGrid(Shape& shape, std::uint32_t first, std::uint32_t columns) {
    // With 9 columns and 18 vertices, row 0 is joined to row 9, and then 18 < 18 ends the loop.
    // The grid must be the last thing added so far, as its end is taken from the vertex count.
    for (std::uint32_t row = first; row + columns < NextIndex(shape); row += columns) {
        for (std::uint32_t at = row; at + 1 < row + columns; ++at) {
            AddTriangle(shape, at, at + 1, at + columns + 1);
            AddTriangle(shape, at, at + columns + 1, at + columns);
        }
    }
}

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// The unit normal to the right of the way: going up, (0, 1), gives (1, 0). That is outward for a
// profile run from the bottom up and for a counter-clockwise outline. Equal points would give NaN,
// hence WithoutRepeats beforehand.
Vec2 RightOf(Vec2 from, Vec2 to) {
    return glm::normalize(Vec2(to.y - from.y, from.x - to.x));
}

// Both faces at an edge get the same average, which hides the edge. At 30 degrees the cosine is
// 0.866 and they blend; at 45 degrees it is 0.707 and each keeps its own normal.
Vec2 Smoothed(Vec2 normal, Vec2 neighbour) {
    return glm::dot(normal, neighbour) > SMOOTH_COSINE ? glm::normalize(normal + neighbour) : normal;
}

std::vector<Vec2> WithoutRepeats(std::span<const Vec2> points) {
    constexpr float SAME_POINT = 1e-6f;
    std::vector<Vec2> result;
    for (const Vec2 point : points) {
        if (result.empty() || glm::distance(point, result.back()) > SAME_POINT) result.push_back(point);
    }
    return result;
}

// Adds `sides` + 1 vertices: the last falls on the first again, so that JoinGrid can close the
// ring without wrapping round.
void AddRing(Shape& shape, Vec2 point, Vec2 normal, int sides) {
    for (int side = 0; side <= sides; ++side) {
        const float angle = 2 * HALF_TURN * static_cast<float>(side) / static_cast<float>(sides);
        const Vec3 outward(std::cos(angle), 0, std::sin(angle));
        shape.vertices.push_back({outward * point.x + Vec3(0, point.y, 0), outward * normal.x + Vec3(0, normal.y, 0)});
    }
}

std::vector<Vec2> CounterClockwise(std::span<const Vec2> outline) {
    std::vector<Vec2> points = WithoutRepeats(outline);
    // The edges wrap round by index, so a repeated first point would make an edge of no length.
    if (points.size() > 1 && points.front() == points.back()) points.pop_back();
    float area = 0;
    for (std::size_t i = 0; i < points.size(); ++i) area += Cross(points[i], points[(i + 1) % points.size()]);
    if (area < 0) std::ranges::reverse(points);
    return points;
}

// Ear clipping: cuts off one corner that holds no other point, until nothing is left.
std::vector<std::array<std::uint32_t, 3>> Triangulate(std::span<const Vec2> points) {
    std::vector<std::uint32_t> left(points.size());
    std::iota(left.begin(), left.end(), 0u);
    std::vector<std::array<std::uint32_t, 3>> triangles;
    // Ends with two points left, or once a full round finds no corner to cut. A square gives {3,
    // 0, 1}, then {3, 1, 2}.
    for (std::size_t at = 0; left.size() >= 3 && at < left.size();) {
        const std::array corner = {left[(at + left.size() - 1) % left.size()], left[at], left[(at + 1) % left.size()]};
        const Vec2 a = points[corner[0]];
        const Vec2 b = points[corner[1]];
        const Vec2 c = points[corner[2]];
        const auto isInside = [&](std::uint32_t index) {
            const Vec2 p = points[index];
            // The corner's own points are still in `left`, so they are excluded by position. A
            // point on an edge counts as inside.
            return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
                   Cross(a - c, p - c) >= 0;
        };
        // Relies on counter-clockwise points: a turn of zero or less is a flat or hollow corner,
        // which is no ear.
        if (Cross(b - a, c - b) <= 0 || std::ranges::any_of(left, isInside)) {
            ++at;
            continue;
        }
        triangles.push_back(corner);
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
        // The cut changes the neighbouring corners, so one passed over before may be an ear now.
        at = 0;
    }
    return triangles;
}

}

// Makes three vertices at each of the eight corners, one per axis with that axis as its normal,
// and joins them into 6 faces, 12 edge strips and 8 corner triangles.
Shape Box(Vec3 size, float bevel) {
    const Vec3 half = size / 2.0f;
    bevel = std::min({bevel, half.x, half.y, half.z});
    const Vec3 core = half - bevel;
    // Each face is one quad, drawn in by the bevel. Where two faces meet, a strip bends from the normal of one to that
    // of the other, and a triangle rounds off each corner; without a bevel these have no area and are left out.
    Shape shape;
    const auto signsOf = [](int corner) { return Vec3(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1); };
    const auto cornerOf = [](Vec3 signs) { return (signs.x > 0) + 2 * (signs.y > 0) + 4 * (signs.z > 0); };
    // Must follow the order in which the loop below adds the vertices: axis 1 with signs (1, -1,
    // 1) is 1 * 8 + 5 = 13.
    const auto vertexOf = [&](int axis, Vec3 signs) { return static_cast<std::uint32_t>(axis * 8 + cornerOf(signs)); };
    for (int axis = 0; axis < 3; ++axis) {
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 signs = signsOf(corner);
            Vec3 position = signs * core, normal(0);
            position[axis] = signs[axis] * half[axis];
            normal[axis] = signs[axis];
            shape.vertices.push_back({position, normal});
        }
    }
    const auto addQuad = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        AddTriangle(shape, a, b, c);
        AddTriangle(shape, a, c, d);
    };
    for (int axis = 0; axis < 3; ++axis) {
        const int u = (axis + 1) % 3, v = (axis + 2) % 3;
        for (const float side : {-1.0f, 1.0f}) {
            const auto at = [&](float alongU, float alongV) {
                Vec3 signs(side);
                signs[u] = alongU;
                signs[v] = alongV;
                return signs;
            };
            addQuad(vertexOf(axis, at(-1, -1)), vertexOf(axis, at(1, -1)), vertexOf(axis, at(1, 1)),
                    vertexOf(axis, at(-1, 1)));
            // The edges towards the next axis, along the one after it.
            for (const float next : {-1.0f, 1.0f}) {
                // Pairing each axis with just the next one visits each of the 12 edges once.
                const Vec3 from = at(next, -1), to = at(next, 1);
                addQuad(vertexOf(axis, from), vertexOf(axis, to), vertexOf(u, to), vertexOf(u, from));
            }
        }
    }
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 signs = signsOf(corner);
        AddTriangle(shape, vertexOf(0, signs), vertexOf(1, signs), vertexOf(2, signs));
    }
    return shape;
}

// Where the wall is upright, the bevel bends by 45 degrees at either side, which is over the
// smoothing limit, so it shows as a flat band. A bevel of 0 makes neighbouring points coincide,
// and Lathe drops the repeats.
Shape Cylinder(float bottomRadius, float topRadius, float height, float bevel, int sides) {
    const float half = height / 2;
    // Held to half the height, so that the two bevels can at most meet in the middle.
    const float bottomBevel = std::min({bevel, bottomRadius, half});
    const float topBevel = std::min({bevel, topRadius, half});
    const Vec2 profile[] = {{0, -half},
                            {bottomRadius - bottomBevel, -half},
                            {bottomRadius, bottomBevel - half},
                            {topRadius, half - topBevel},
                            {topRadius - topBevel, half},
                            {0, half}};
    return Lathe(profile, sides);
}

// Stacks rings from the lower pole to the upper. With 16 sides the lower end has latitudes -90,
// -67.5, -45, -22.5 and 0. The one JoinGrid call also joins the two equators, which makes the
// wall; in a sphere it has no area and drops out.
Shape Capsule(float bottomRadius, float topRadius, float height, int sides) {
    const int rings = std::max(2, sides / 4);
    Shape shape;
    for (const bool isTop : {false, true}) {
        for (int ring = 0; ring <= rings; ++ring) {
            const float latitude = HALF_TURN / 2 * static_cast<float>(isTop ? ring : ring - rings) / rings;
            // Exactly on the axis at the poles, so that the slivers there have no area and are left out.
            const bool isPole = ring == (isTop ? rings : 0);
            const Vec2 normal = isPole ? Vec2(0, isTop ? 1 : -1) : Vec2(std::cos(latitude), std::sin(latitude));
            const Vec2 centre(0, isTop ? height / 2 : -height / 2);
            AddRing(shape, centre + normal * (isTop ? topRadius : bottomRadius), normal, sides);
        }
    }
    JoinGrid(shape, 0, sides + 1);
    return shape;
}

// Gives each segment two rings of its own, so that a hard edge can carry two normals in one place:
// four points make three segments and six rings. Fewer than two distinct points give an empty
// shape.
Shape Lathe(std::span<const Vec2> profile, int sides) {
    const std::vector<Vec2> points = WithoutRepeats(profile);
    Shape shape;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec2 normal = RightOf(points[i], points[i + 1]);
        const Vec2 before = i > 0 ? RightOf(points[i - 1], points[i]) : normal;
        const Vec2 after = i + 2 < points.size() ? RightOf(points[i + 1], points[i + 2]) : normal;
        const std::uint32_t first = NextIndex(shape);
        AddRing(shape, points[i], Smoothed(normal, before), sides);
        AddRing(shape, points[i + 1], Smoothed(normal, after), sides);
        JoinGrid(shape, first, sides + 1);
    }
    return shape;
}

Shape Extrusion(std::span<const Vec2> outline, float width, float bevel) {
    // Keeps the inset of a needle-sharp corner from shooting off.
    constexpr float MIN_MITRE = 0.3f;
    const std::vector<Vec2> points = CounterClockwise(outline);
    const std::size_t count = points.size();
    if (count < 3) return {};
    const float half = width / 2;
    bevel = std::min(bevel, half);
    const auto edgeNormal = [&](std::size_t i) { return RightOf(points[i % count], points[(i + 1) % count]); };
    // Moves a corner inward so that both its edges shift by `bevel`: normals (1, 0) and (0, -1)
    // have a dot product of 0 and give (-bevel, bevel). Adding `count` - 1 steps back without
    // taking the unsigned index below zero.
    const auto inset = [&](std::size_t i) {
        const Vec2 before = edgeNormal(i + count - 1);
        const Vec2 after = edgeNormal(i);
        return points[i % count] - (before + after) * bevel / std::max(1 + glm::dot(before, after), MIN_MITRE);
    };
    const auto place = [](float x, Vec2 point) { return Vec3(x, point.y, point.x); };

    Shape shape;
    for (std::size_t edge = 0; edge < count; ++edge) {
        const std::uint32_t first = NextIndex(shape);
        for (const std::size_t corner : {edge, edge + 1}) {
            const Vec2 neighbour = edgeNormal(corner == edge ? edge + count - 1 : edge + 1);
            const Vec3 normal = place(0, Smoothed(edgeNormal(edge), neighbour));
            // Over each bevel the normals bend from the cap's to the wall's.
            shape.vertices.push_back({place(-half, inset(corner)), Vec3(-1, 0, 0)});
            shape.vertices.push_back({place(bevel - half, points[corner % count]), normal});
            shape.vertices.push_back({place(half - bevel, points[corner % count]), normal});
            shape.vertices.push_back({place(half, inset(corner)), Vec3(1, 0, 0)});
        }
        JoinGrid(shape, first, 4);
    }
    // Both caps add their points in the outline's order, so one set of triangles serves both, and
    // AddTriangle turns them to face outward.
    const auto triangles = Triangulate(points);
    for (const float side : {-1.0f, 1.0f}) {
        const std::uint32_t first = NextIndex(shape);
        for (std::size_t i = 0; i < count; ++i) shape.vertices.push_back({place(side * half, inset(i)), {side, 0, 0}});
        for (const auto [a, b, c] : triangles) AddTriangle(shape, first + a, first + b, first + c);
    }
    return shape;
}

}
