#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace Engine {

// Bare triangles, clockwise as seen from outside.
struct Shape {
    struct Vertex {
        Vec3 position;
        Vec3 normal;
        float shade = 1;  // less in a crease
    };

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

// The solids that models are made of. All are centred on the origin, and the round ones stand on the y axis.
namespace Shapes {

Shape Box(Vec3 size, float bevel);
// A cone when one of the radii is 0.
Shape Cylinder(float bottomRadius, float topRadius, float height, float bevel, int sides);
// `height` is the distance between the centres of the two round ends: 0 gives a sphere.
Shape Capsule(float bottomRadius, float topRadius, float height, int sides);
// Turns (radius, y) points about the y axis. They run from the bottom up along the outside.
Shape Lathe(std::span<const Vec2> profile, int sides);
// Gives a width along x to an outline of (z, y) points: a thing as seen from its side. The outline may be concave
// and may run either way round, but must not cross itself.
Shape Extrusion(std::span<const Vec2> outline, float width, float bevel);

// A run of balls, (x, y, z, radius), each joined to the next.
using Limb = std::vector<Vec4>;
// One skin over all the limbs, where they lie: a hand, a sleeve. Those within `softness` of each other flow together.
// `cell` is the length of a triangle's side; halving it makes four times as many.
Shape Blend(std::span<const Limb> limbs, float softness, float cell);

}

}
