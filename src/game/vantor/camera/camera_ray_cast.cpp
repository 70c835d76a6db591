/*
 * Casts a ray from the middle of the view on each update and keeps the result in public fields,
 * which `Gun` reads when it shoots. An enemy around the eye is looked for first, and the ray is
 * cast only if there is none.
 */
#include "game/vantor/camera/camera_ray_cast.h"

#include <array>

#include "engine/render/camera.h"
#include "game/app/scene_names.h"
#include "game/vantor/health/damageable.h"

namespace Vantor {

using namespace Engine;

namespace {

// Bots walk right into the player, and a ray does not see what it starts inside.
std::optional<RaycastHit> EnemyAround(Physics& physics, const CameraRay& ray) {
    constexpr float EYE_RADIUS = 0.05f;
    constexpr float IMPACT_DISTANCE = 0.8f;
    std::array<Collider*, 1> enemy;
    if (physics.OverlapSphere(ray.origin, EYE_RADIUS, enemy, LayerBit(Orvandel::Layers::ENEMY)).empty()) return {};
    // The hit is made up: 0.8 ahead of the eye, with its normal turned back along the ray.
    return RaycastHit{ray.origin + ray.direction * IMPACT_DISTANCE, -ray.direction, IMPACT_DISTANCE, enemy[0]};
}

}

void CameraRayCast::OnUpdate() {
    const CameraRay ray = GetObject().Require<Camera>().ViewportRay(Vec2(0.5f));
    Physics& physics = GetWorld().Get<Physics>();
    auto found = EnemyAround(physics, ray);
    if (!found) found = physics.Raycast(ray.origin, ray.direction, rayRange, ~raycastIgnoredLayers);
    hasHit = found.has_value();
    hit = found.value_or(RaycastHit());

    // Cleared first, so that a miss does not leave the last target in place.
    damageable = nullptr;
    if (hasHit) damageable = Handle<IDamageable>(hit.collider->GetObject().Get<IDamageable>(), *hit.collider);
    damageableDetected = static_cast<bool>(damageable);
}

}
