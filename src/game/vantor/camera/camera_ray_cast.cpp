#include "game/vantor/camera/camera_ray_cast.h"

#include "engine/render/camera.h"
#include "game/vantor/health/damageable.h"

namespace Vantor {

using namespace Engine;

void CameraRayCast::OnUpdate() {
    const CameraRay ray = GetObject().Require<Camera>().ViewportRay(Vec2(0.5f));
    const auto found = GetWorld().Get<Physics>().Raycast(ray.origin, ray.direction, rayRange, ~raycastIgnoredLayers);
    hasHit = found.has_value();
    hit = found.value_or(RaycastHit());

    damageable = nullptr;
    if (hasHit) damageable = Handle<IDamageable>(hit.collider->GetObject().Get<IDamageable>(), *hit.collider);
    damageableDetected = static_cast<bool>(damageable);
}

}
