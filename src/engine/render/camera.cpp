/*
 * Derives the matrices, viewport positions and rays from the object's pose, the field of view and
 * the screen's size. All of them share HalfExtent, so a ray through a viewport point meets what is
 * drawn there.
 */
#include "engine/render/camera.h"

#include "engine/platform/screen.h"

namespace Engine {

Camera* Camera::Main(World& world) {
    Camera* main = nullptr;
    ForEachActive<Camera>(world, ALL_LAYERS, [&](Camera& camera) {
        if (camera.clear == CameraClear::DepthOnly) return;
        // On equal depth the camera enabled last wins.
        if (!main || camera.depth >= main->depth) main = &camera;
    });
    return main;
}

Vec2 Camera::PixelSize() const {
    return GetWorld().Get<Screen>().Size();
}

float Camera::Aspect() const {
    const Vec2 size = PixelSize();
    return size.x / size.y;
}

Vec2 Camera::HalfExtent() const {
    return Vec2(Aspect(), 1) * std::tan(std::clamp(fieldOfView, 1.0f, 179.0f) * DEG_TO_RAD / 2);
}

Mat4 Camera::ViewMatrix() const {
    const Quat back = Inverse(GetObject().Rotation());
    return ComposeMatrix(back * -GetObject().Position(), back, Vec3(1));
}

Mat4 Camera::ProjectionMatrix() const {
    const Vec2 half = HalfExtent();
    Mat4 projection(0);
    projection[0][0] = 1 / half.x;
    projection[1][1] = 1 / half.y;
    // With w equal to the distance ahead, this row and the offset below take nearClip to -1 and
    // farClip to 1 after the division.
    projection[2][2] = (farClip + nearClip) / (farClip - nearClip);
    projection[2][3] = 1;
    projection[3][2] = -2 * farClip * nearClip / (farClip - nearClip);
    return projection;
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Vec3 seen = Inverse(GetObject().Rotation()) * (point - GetObject().Position());
    if (seen.z == 0) return Vec3(0);
    return {Vec2(seen) / (HalfExtent() * seen.z) * 0.5f + 0.5f, seen.z};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    return WorldToViewport(point) * Vec3(PixelSize(), 1);
}

CameraRay Camera::ViewportRay(Vec2 point) const {
    const Vec3 direction = GetObject().Rotation() * Vec3((point * 2.0f - 1.0f) * HalfExtent(), 1);
    // Before normalizing, the direction advances exactly 1 along the view axis, so nearClip times
    // it ends on the near plane.
    return {GetObject().Position() + direction * nearClip, glm::normalize(direction)};
}

}
