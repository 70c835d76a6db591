/*
 * Fixed updates pick the target, and frame updates turn its direction into a pull that CameraLook
 * adds to its own rotation.
 */
#include "game/vantor/camera/aim_assist.h"

#include "engine/physics/physics.h"
#include "game/vantor/camera/camera_look.h"

namespace Vantor {

using namespace Engine;

void AimAssist::OnStart() {
    cameraLook = &GetObject().Require<CameraLook>();
}

void AimAssist::OnFixedUpdate() {
    const Object& camera = GetObject();
    const auto hit = GetWorld().Get<Physics>().SphereCast(camera.Position(), radius, camera.Forward(),
                                                          MAX_TARGET_DISTANCE, ALL_LAYERS);
    // The nearest hit decides: an unmarked object in front clears the target.
    const AimAssistTarget* marker = hit ? hit->collider->GetObject().Get<AimAssistTarget>() : nullptr;
    _target = marker ? marker->target : nullptr;
}

void AimAssist::OnUpdate() {
    const Vec3 toTarget = _target ? GetObject().InverseTransformPoint(_target->Position()) : FORWARD;
    xAngle = std::atan2(toTarget.x, toTarget.z) * RAD_TO_DEG;
    yAngle = std::atan2(toTarget.y, toTarget.z) * RAD_TO_DEG;

    // A target 10 degrees up and 2 right gives (-2, 30) before scaling; negative pitch looks up.
    const Vec2 pull(yAngle / -PITCH_DIVISOR, xAngle * YAW_FACTOR);
    cameraLook->additionalRot = _target && assistRequested ? pull * strength * Clock::FIXED_DELTA_TIME : Vec2(0);
}

}
