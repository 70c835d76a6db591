/*
 * Turns one part of a map's content into convex solids. ReadShape picks a reader by the key that
 * it finds in the part; the reader checks the numbers and works out corner points, and MakeSolid
 * wraps these in a hull. Readers that end in Plain use the same solids for drawing and for
 * collision. Numbers that do not fit are reported through the content node they came from.
 */
#include "shapes.h"

#include <fmt/core.h>

#include <algorithm>

namespace Bake {
namespace {

using Engine::ContentNode;

constexpr float THINNEST = 0.01f;  // metres
constexpr float LARGEST = 2000;
constexpr float STEP_HEIGHT = 0.2f;
constexpr float DECAL_LIFT = 0.02f;

std::vector<float> ReadSizes(const ContentNode& list, std::size_t fewest, std::size_t most) {
    // The values are dropped: this pass is for the size limits, and ReadNumbers reads the list
    // again to check its length.
    for (const ContentNode& size : list.Items()) size.Float(THINNEST, LARGEST);
    return ReadNumbers(list, fewest, most);
}

Vec3 ReadSize(const ContentNode& list) {
    ReadSizes(list, 3, 3);
    return list.AsVec3();
}

Shape Plain(const std::vector<Solid>& solids) {
    return {solids, solids};
}

// The outline's x runs along z and its y is the height; the width is split evenly about x = 0.
// Since the result is a hull, dents in the outline get filled.
Solid Extrude(const std::vector<Vec2>& outline, float width) {
    std::vector<Vec3> corners;
    for (Vec2 point : outline) {
        corners.insert(corners.end(), {{-width / 2, point.y, point.x}, {width / 2, point.y, point.x}});
    }
    return MakeSolid(corners);
}

Shape Box(const ContentNode& value, const ContentNode&) {
    const Vec3 size = ReadSize(value);
    return Plain({MakeBlock({-size.x / 2, 0, -size.z / 2}, {size.x / 2, size.y, size.z / 2})});
}

Shape Block(const ContentNode& value, const ContentNode&) {
    const auto n = ReadNumbers(value, 6, 6);
    const Vec3 corner(n[0], n[1], n[2]);
    const Vec3 opposite(n[3], n[4], n[5]);
    // The two corners may come in either order on each axis, hence the absolute difference.
    if (glm::any(glm::lessThan(glm::abs(opposite - corner), Vec3(THINNEST)))) value.Fail("the block has no volume");
    return Plain({MakeBlock(corner, opposite)});
}

Shape Ramp(const ContentNode& value, const ContentNode&) {
    const Vec3 size = ReadSize(value);
    return Plain({Extrude({{-size.z / 2, 0}, {size.z / 2, 0}, {size.z / 2, size.y}}, size.x)});
}

// Stairs collide as a ramp, which the camera rides smoothly.
Shape Stairs(const ContentNode& value, const ContentNode& part) {
    const Vec3 size = ReadSize(value);
    // Only the ramp's colliders are kept; the steps replace its drawn solid.
    Shape shape = Ramp(value, part);
    shape.solids.clear();
    // Rounding up keeps the steps from being higher than STEP_HEIGHT: a height of 0.9 gives 4.5,
    // so 5 steps of 0.18. Each is a block down to the floor, and the back edge of its tread meets
    // the ramp.
    const float steps = std::ceil(size.y / STEP_HEIGHT);
    for (float step = 0; step < steps; ++step) {
        shape.solids.push_back(
            MakeBlock({-size.x / 2, 0, size.z * (step / steps - 0.5f)},
                      {size.x / 2, size.y * (step + 1) / steps, size.z * ((step + 1) / steps - 0.5f)}));
    }
    return shape;
}

Shape Cylinder(const ContentNode& value, const ContentNode& part) {
    const auto sizes = ReadSizes(value, 2, 3);
    const float topRadius = sizes.size() == 3 ? sizes[2] : sizes[0];
    int facets = 8;
    part.Read("facets", facets, 3, 24);
    std::vector<Vec3> corners;
    for (int side = 0; side < facets; ++side) {
        // The half step turns the sides, not the corners, toward the axes when there are 4 facets:
        // the corners fall at 45, 135, 225 and 315 degrees.
        const float angle = 2 * Engine::PI * (static_cast<float>(side) + 0.5f) / static_cast<float>(facets);
        const Vec3 outward(std::sin(angle), 0, std::cos(angle));
        corners.insert(corners.end(), {outward * sizes[0], outward * topRadius + UP * sizes[1]});
    }
    Solid solid = MakeSolid(corners);
    for (Face& face : solid.faces) {
        const bool isCap = std::abs(face.plane.normal.y) > 0.999f;
        // Caps stay flat, and with 3 or 4 facets so do the sides, as on a prism.
        if (!isCap && facets > 4) face.curvature = {Vec3(0), UP};
    }
    return Plain({solid});
}

Shape Profile(const ContentNode& value, const ContentNode& part) {
    std::vector<Vec2> outline;
    for (const ContentNode& point : value.Items()) outline.push_back(point.AsVec2());
    const Solid solid = Extrude(outline, part["width"].Float(THINNEST, LARGEST));
    // A convex outline yields a face for each edge and two ends. An L of 6 points has a hull with
    // 5 edges, so 7 faces instead of 8. Repeated points, or points in the middle of a straight
    // edge, fail the same way.
    if (solid.faces.size() != outline.size() + 2) value.Fail("the outline must be convex");
    return Plain({solid});
}

Shape Beam(const ContentNode& value, const ContentNode& part) {
    const auto n = ReadNumbers(value, 6, 6);
    const Vec3 start(n[0], n[1], n[2]);
    const Vec3 along = Vec3(n[3], n[4], n[5]) - start;
    if (glm::length(along) < THINNEST) value.Fail("the beam has no length");
    const float half = part["thickness"].Float(THINNEST, LARGEST) / 2;
    // The block is built along +z and then turned: an end 3 m away on both x and z gives a yaw of
    // 45 degrees, and a rising beam has a negative pitch.
    const float pitch = -std::atan2(along.y, glm::length(Engine::Horizontal(along)));
    Solid solid = MakeBlock({-half, -half, 0}, {half, half, glm::length(along)});
    solid.Place({start, Engine::Euler(glm::degrees(pitch), glm::degrees(std::atan2(along.x, along.z)), 0)});
    return Plain({solid});
}

Shape Wall(const ContentNode& value, const ContentNode& part) {
    const auto n = ReadNumbers(value, 4, 4);
    // Exactly one pair may be equal: with both equal the wall is a point, with neither it is
    // diagonal.
    if ((n[0] == n[2]) == (n[1] == n[3]) || n[0] > n[2] || n[1] > n[3]) value.Fail("a wall runs toward +x or +z");
    const int along = n[0] == n[2] ? 2 : 0;
    const float height = part["height"].Float(THINNEST, LARGEST);
    float thickness = 0.4f;
    Vec2 opening(3, 3.2f);
    part.Read("thickness", thickness, THINNEST, LARGEST);
    part.Read("opening", opening);

    std::vector<Solid> solids;
    const auto add = [&](float from, float to, float bottom) {
        Vec3 corner(n[0] - thickness / 2, bottom, n[1] - thickness / 2);
        Vec3 opposite(n[0] + thickness / 2, height, n[1] + thickness / 2);
        // Replaces the half thickness along the wall's own axis; across it, the thickness stays
        // centred on the line.
        corner[along] = from;
        opposite[along] = to;
        // Leaves out pieces too thin to build, such as the lintel when an opening reaches the top
        // of the wall.
        if (to - from >= THINNEST && height - bottom >= THINNEST) solids.push_back(MakeBlock(corner, opposite));
    };
    float reached = n[along / 2];
    const float end = n[2 + along / 2];
    for (const ContentNode& center : part["openings"].Items()) {
        // The lower limit starts where the previous opening ended, so openings must be listed in
        // rising order and may not overlap. In a wall from 0 to 10, a 3 m opening at 4 gives a
        // piece from 0 to 2.5, a lintel from 2.5 to 5.5 and a piece from 5.5 to 10.
        const float start = center.Float(reached + opening.x / 2, end - opening.x / 2) - opening.x / 2;
        add(reached, start, 0);
        reached = start + opening.x;
        add(start, reached, opening.y);
    }
    add(reached, end, 0);
    return Plain(solids);
}

Shape Panel(const ContentNode& value, const ContentNode&) {
    const auto size = ReadSizes(value, 2, 2);
    return {{MakeBlock({-size[0] / 2, 0, 0}, {size[0] / 2, size[1], 0})}, {}, true};
}

Shape Decal(const ContentNode& value, const ContentNode&) {
    const auto size = ReadSizes(value, 2, 2);
    // The lift is 20 times TOUCH_DISTANCE, so the decal does not count as lying in the plane of
    // the floor at y = 0.
    return {{MakeBlock({-size[0] / 2, DECAL_LIFT, -size[1] / 2}, {size[0] / 2, DECAL_LIFT, size[1] / 2})}, {}, true};
}

}

std::optional<Shape> ReadShape(const ContentNode& part) {
    static constexpr std::pair<std::string_view, Shape (*)(const ContentNode&, const ContentNode&)> READERS[] = {
        {"box", Box},         {"block", Block}, {"ramp", Ramp}, {"stairs", Stairs}, {"cylinder", Cylinder},
        {"profile", Profile}, {"beam", Beam},   {"wall", Wall}, {"panel", Panel},   {"decal", Decal}};
    for (const auto& [key, read] : READERS) {
        // If a part has several of these keys, the one that comes first in the table wins.
        if (const ContentNode value = part[key]) return read(value, part);
    }
    return std::nullopt;
}

std::vector<float> ReadNumbers(const ContentNode& list, std::size_t fewest, std::size_t most) {
    std::vector<float> numbers;
    for (const ContentNode& item : list.Items()) numbers.push_back(item.Float());
    if (numbers.size() < fewest || numbers.size() > most) {
        list.Fail(fewest == most ? fmt::format("expected a list of {} numbers", most)
                                 : fmt::format("expected a list of {} to {} numbers", fewest, most));
    }
    return numbers;
}

Solid MakeBlock(Vec3 corner, Vec3 opposite) {
    constexpr int CORNERS = 8;
    std::vector<Vec3> corners;
    corners.reserve(CORNERS);
    // The bits of i choose the side for x, y and z: i = 5 takes x and z from opposite and y from
    // corner.
    for (int i = 0; i < CORNERS; ++i) corners.push_back(glm::mix(corner, opposite, glm::bvec3(i & 1, i & 2, i & 4)));
    return MakeSolid(corners);
}

}
