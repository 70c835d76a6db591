#pragma once

#include "engine/assets/content.h"
#include "solid.h"

namespace Bake {

// A part's geometry in its own space.
struct Shape {
    std::vector<Solid> solids;
    std::vector<Solid> colliders;  // empty for a panel or a decal
    bool isFlat = false;
};

// Empty when the part names no shape.
std::optional<Shape> ReadShape(const Engine::ContentNode& part);

std::vector<float> ReadNumbers(const Engine::ContentNode& list, std::size_t fewest, std::size_t most);
Solid MakeBlock(Vec3 corner, Vec3 opposite);

}
