/*
 * Turns look input into pitch on the camera and yaw on the player's body, and eases the field of
 * view. OnUpdate works out the rotation and OnLateUpdate applies it, so the rig follows the body's
 * position after the frame's updates.
 */
#include "game/vantor/camera/camera_look.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/storage/preferences.h"
#include "game/vantor/input_manager.h"
#include "game/vantor/movement/player_helpers.h"
#include "game/vantor/tags.h"

namespace Vantor {

using namespace Engine;

namespace {
constexpr float MAX_PITCH = 90;
constexpr float FOV_EASING = 20;
}

void CameraLook::OnCreate() {
    const auto& reference = RequireTagged<SetCameraReferencePosition>(GetScene(), Tags::PLAYER);
    _playerTransform = reference.GetObject();
    _cameraPositionReference = reference.cameraReference;
    inputManager = &RequireTagged<InputManager>(GetScene(), Tags::INPUT_MANAGER);
    _playerTransform->SetRotation(LookRotation(GetObject().Parent()->Forward()));
}

void CameraLook::OnStart() {
    sensitivityMultiplier = 1;
    canRotateCamera = true;
    const float stored = _preferences ? _preferences->GetFloat("Sensa", 0) : 0;
    Log::Info("Sensa = {}", stored);
    // Zero stands for nothing stored and leaves the sensitivity as it was.
    if (stored != 0) sensitivity = stored;
}

void CameraLook::OnUpdate() {
    const Vec2 look = inputManager->cameraInput * sensitivity * sensitivityMultiplier;
    // The pull is added after the sensitivity, so it is not scaled by it; a locked camera drops
    // the pull too.
    rot = canRotateCamera ? Vec2(-look.x, look.y) + additionalRot : Vec2(0);
    _xRotation = std::clamp(_xRotation + rot.x, -MAX_PITCH, MAX_PITCH);
}

void CameraLook::OnLateUpdate() {
    GetObject().SetLocalRotation(Euler(_xRotation, 0, 0));
    const Quat turn = AngleAxis(rot.y * Clock::FIXED_DELTA_TIME, _playerTransform->Up());
    _playerTransform->SetRotation(turn * _playerTransform->Rotation());
    Object& rig = GetObject().Root();
    // The rig gets the same turn as the body, which keeps the two aligned.
    rig.SetRotation(turn * rig.Rotation());
    rig.SetPosition(_cameraPositionReference->Position());
}

void FieldOfView::OnStart() {
    targetFOV = initialFOV = GetObject().Require<Camera>().fieldOfView;
}

void FieldOfView::OnUpdate() {
    float& current = GetObject().Require<Camera>().fieldOfView;
    // At 60 frames a second the factor is 20/60, so each frame closes a third of the remaining
    // gap.
    current = Lerp(current, targetFOV + additionalFOV, FOV_EASING * GetClock().DeltaTime());
}

}
