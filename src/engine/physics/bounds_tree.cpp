/*
 * Builds a Bullet box tree over the shapes once, then answers each search by walking it and
 * collecting the leaves whose boxes are met. The leaves point into the caller's span, so the
 * shapes must not move in memory. Searches share one node stack and one result vector, so a tree
 * cannot serve two threads at once.
 */
#include "engine/physics/bounds_tree.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

namespace Engine {
namespace {

btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

struct LeafCollector final : btDbvt::ICollide {
    explicit LeafCollector(std::vector<const ConvexShape*>& shapes) : found(shapes) {}

    using ICollide::Process;
    void Process(const btDbvtNode* leaf) override { found.push_back(static_cast<const ConvexShape*>(leaf->data)); }

    std::vector<const ConvexShape*>& found;
};

}

struct BoundsTree::Nodes {
    btDbvt tree;
    btNodeStack stack;
};

BoundsTree::BoundsTree(std::span<const ConvexShape> shapes) : _nodes(std::make_unique<Nodes>()) {
    for (const ConvexShape& shape : shapes) {
        const Bounds bounds = Bounds::Of(shape);
        _nodes->tree.insert(btDbvtVolume::FromMM(ToBullet(bounds.min), ToBullet(bounds.max)),
                            const_cast<ConvexShape*>(&shape));
    }
    _nodes->tree.optimizeTopDown();
    _nodes->stack.reserve(btDbvt::DOUBLE_STACKSIZE);
    _found.reserve(shapes.size());
}

BoundsTree::~BoundsTree() = default;

std::span<const ConvexShape* const> BoundsTree::Search(const Bounds& start, Vec3 motion) {
    _found.clear();
    LeafCollector collector(_found);
    const btDbvt& tree = _nodes->tree;
    const btVector3 min = ToBullet(start.min);
    const btVector3 max = ToBullet(start.max);
    if (motion == Vec3(0)) {
        tree.collideTVNoStackAlloc(tree.m_root, btDbvtVolume::FromMM(min, max), _nodes->stack, collector);
        return _found;
    }

    btVector3 inverse;
    unsigned signs[3];
    for (int axis = 0; axis < 3; ++axis) {
        // An axis without motion gets a huge inverse instead of a division by zero: motion (2, 0,
        // -4) gives 0.5, BT_LARGE_FLOAT and -0.25, with signs 0, 0, 1.
        inverse[axis] = motion[axis] == 0 ? BT_LARGE_FLOAT : 1 / btScalar(motion[axis]);
        signs[axis] = inverse[axis] < 0;
    }
    // The ray starts at the origin because Bullet widens each node's box by `min` and `max`, which
    // already hold the start position. The inverse is of the whole motion, not of a unit
    // direction, so a limit of 1 ends the ray at the end of the motion.
    tree.rayTestInternal(tree.m_root, {0, 0, 0}, ToBullet(motion), inverse, signs, 1, min, max, _nodes->stack,
                         collector);
    return _found;
}

}
