#pragma once

#include <memory>

#include "engine/physics/bounds_tree.h"
#include "engine/physics/collider.h"

namespace Engine {

struct MapData;

// All the solid parts of a baked map, in world space, wherever its object is. It keeps a copy of them.
class MapCollider : public Collider {
public:
    explicit MapCollider(const MapData& map);

    void CollectShapes(const Bounds& start, Vec3 motion, std::vector<ColliderShape>& shapes) override;

private:
    std::vector<std::vector<Vec3>> _hulls;
    std::vector<ConvexShape> _shapes;
    std::unique_ptr<BoundsTree> _tree;
};

}
