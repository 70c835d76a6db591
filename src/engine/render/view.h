#pragma once

#include <array>

#include "engine/render/camera.h"

namespace Engine {

struct MapData;

// What one camera sees in one frame.
class View {
public:
    // `map` may be null.
    View(const Camera& camera, const MapData* map);

    bool SeesSphere(Vec3 center, float radius) const;
    bool SeesBox(Vec3 min, Vec3 max) const;

    // The factor for the colour of a thing that moves, which follows the given share of the map's light.
    Vec3 LightAt(Vec3 position, float share = 1) const;

    World& world;
    const MapData* const map;
    const LayerMask layers;
    const Vec3 eye;
    const Quat rotation;
    const Mat4 viewProjection;

private:
    // Normals point inward.
    std::array<Vec4, 6> _planes;
    bool _isOverlay;
};

}
