#pragma once

#include "engine/physics/convex.h"

#include <memory>
#include <span>
#include <vector>

namespace Engine {

// Finds the few of many unmoving shapes that a query can reach. The shapes must outlive the tree.
class BoundsTree {
public:
    explicit BoundsTree(std::span<const ConvexShape> shapes);
    ~BoundsTree();

    // The shapes whose bounds `start` meets on its way along `motion`; valid until the next search.
    std::span<const ConvexShape* const> Search(const Bounds& start, Vec3 motion);

private:
    struct Nodes;
    std::unique_ptr<Nodes> _nodes;
    std::vector<const ConvexShape*> _found;
};

}
