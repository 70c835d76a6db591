#include "engine/render/view.h"

#include <glm/matrix.hpp>

#include "engine/assets/map_data.h"

namespace Engine {
namespace {

// What moves must be made out in the darkest corner, and not burn out under a lamp.
constexpr float DARKEST = 0.45f;
constexpr float BRIGHTEST = 1.15f;

}

View::View(const Camera& camera, const MapData* shownMap)
    : world(camera.GetWorld()),
      map(shownMap),
      layers(camera.cullingMask),
      eye(camera.GetObject().Position()),
      rotation(camera.GetObject().Rotation()),
      viewProjection(camera.ProjectionMatrix() * camera.ViewMatrix()),
      _isOverlay(camera.clear == CameraClear::DepthOnly) {
    const Mat4 rows = glm::transpose(viewProjection);
    for (int side = 0; side < 6; ++side) {
        const Vec4 plane = rows[3] + rows[side / 2] * (side % 2 ? -1.0f : 1.0f);
        _planes[side] = plane / glm::length(Vec3(plane));
    }
}

bool View::SeesSphere(Vec3 center, float radius) const {
    return std::ranges::all_of(_planes, [&](Vec4 plane) { return glm::dot(plane, Vec4(center, 1)) >= -radius; });
}

bool View::SeesBox(Vec3 min, Vec3 max) const {
    const Vec3 center = (min + max) / 2.0f, half = (max - min) / 2.0f;
    return std::ranges::all_of(_planes, [&](Vec4 plane) {
        return glm::dot(plane, Vec4(center, 1)) >= -glm::dot(glm::abs(Vec3(plane)), half);
    });
}

Vec3 View::LightAt(Vec3 position, float share) const {
    if (!map) return Vec3(1);
    // A held thing may reach into a wall, where there is no light: it takes that at the eye.
    const Vec3 light = map->probeGrid.Sample(_isOverlay ? eye : position);
    const Vec3 lifted = light + DARKEST * glm::max(1.0f - light, 0.0f);
    return Lerp(Vec3(1), glm::min(lifted, BRIGHTEST), share);
}

}
