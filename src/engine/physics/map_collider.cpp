/*
 * Turns a map's boxes and non-empty hulls into convex shapes under a search tree, which then finds
 * those that a moving bounds may meet.
 */
#include "engine/physics/map_collider.h"

#include "engine/assets/map_data.h"

namespace Engine {

MapCollider::MapCollider(const MapData& map) {
    for (const MapBox& box : map.boxes) _hulls.push_back(BoxCorners(box.center, box.halfExtents, box.rotation));
    for (const MapHull& hull : map.hulls) {
        if (!hull.points.empty()) _hulls.push_back(hull.points);
    }
    // Each shape only views points held in _hulls, so the hulls are complete first.
    for (const std::vector<Vec3>& hull : _hulls) _shapes.push_back({hull, 0});
    _tree = std::make_unique<BoundsTree>(_shapes);
}

void MapCollider::CollectShapes(const Bounds& start, Vec3 motion, std::vector<ColliderShape>& shapes) {
    for (const ConvexShape* shape : _tree->Search(start, motion)) shapes.push_back({*shape, this});
}

}
