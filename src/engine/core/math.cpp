/*
 * Holds the scalar, vector, color and rotation helpers behind the header. Angles turn into radians
 * only around the trigonometric calls. Directions go through Normalized, which gives zero for a
 * vector that is too short, so code that needs a real axis has to test for that.
 */
#include "engine/core/math.h"

#include <glm/gtc/quaternion.hpp>
#include <limits>

#include <stb/stb_perlin.h>

namespace Engine {

Color LerpUnclamped(const Color& from, const Color& to, float t) {
    return {LerpUnclamped(from.r, to.r, t), LerpUnclamped(from.g, to.g, t), LerpUnclamped(from.b, to.b, t),
            LerpUnclamped(from.a, to.a, t)};
}

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

int RoundToInt(double value) {
    using Limits = std::numeric_limits<int>;
    if (std::isnan(value)) return 0;
    // Clamped before the cast, because casting a double outside the range of int is undefined.
    return static_cast<int>(std::clamp<double>(std::nearbyint(value), Limits::min(), Limits::max()));
}

bool Approximately(float a, float b) {
    const float relative = 1e-6f * std::max(std::abs(a), std::abs(b));
    // The relative part shrinks to nothing near zero, where the floor takes over. Around 1000 the
    // tolerance is 0.001.
    return std::abs(a - b) < std::max(relative, 8 * std::numeric_limits<float>::min());
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance) {
    const float distance = glm::distance(current, target);
    // With a negative maxDistance the second test fails even at the target, and the zero test then
    // prevents a division by zero.
    if (distance == 0 || distance <= maxDistance) return target;
    return current + (target - current) * (maxDistance / distance);
}

float Repeat(float value, float length) {
    // Floor rounds down, so -30 with length 360 gives -30 + 360 = 330. The clamp catches rounding
    // errors at the ends.
    return std::clamp(value - std::floor(value / length) * length, 0.0f, length);
}

float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360);
    // From 10 to 350 the wrapped turn is 340, which becomes -20.
    return turn > 180 ? turn - 360 : turn;
}

Vec3 ProjectOnPlane(Vec3 vector, Vec3 planeNormal) {
    const Vec3 normal = Normalized(planeNormal);
    return vector - normal * glm::dot(vector, normal);
}

float Angle(Vec3 from, Vec3 to) {
    // Needs no unit vectors and stays accurate near 0 and 180, where an arc cosine loses
    // precision.
    return std::atan2(glm::length(glm::cross(from, to)), glm::dot(from, to)) * RAD_TO_DEG;
}

Quat AngleAxis(float angle, Vec3 axis) {
    return glm::angleAxis(angle * DEG_TO_RAD, Normalized(axis));
}

Quat Euler(float pitch, float yaw, float roll) {
    return AngleAxis(yaw, UP) * AngleAxis(pitch, RIGHT) * AngleAxis(roll, FORWARD);
}

Vec3 EulerAngles(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // The columns are the rotated axes, and this is the horizontal length of the forward one. It
    // is never negative, so pitch stays in -90..90 until it is wrapped.
    const float level = std::hypot(axes[2].x, axes[2].z);
    // Looking straight up or down, yaw and roll turn about the same axis; yaw takes all of it.
    const bool isVertical = level < 1e-5f;
    const float pitch = std::atan2(-axes[2].y, level);
    const float yaw = isVertical ? std::atan2(-axes[0].z, axes[0].x) : std::atan2(axes[2].x, axes[2].z);
    const float roll = isVertical ? 0 : std::atan2(axes[0].y, axes[1].y);
    return {Repeat(pitch * RAD_TO_DEG, 360), Repeat(yaw * RAD_TO_DEG, 360), Repeat(roll * RAD_TO_DEG, 360)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return NO_ROTATION;
    Vec3 x = Normalized(glm::cross(up, z));
    // Here up is zero or parallel to forward, so an axis well away from z stands in for it.
    if (x == Vec3(0)) x = Normalized(ProjectOnPlane(std::abs(z.x) < 0.9f ? RIGHT : FORWARD, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat Inverse(Quat rotation) {
    // The conjugate equals the inverse for unit quaternions only.
    return glm::conjugate(rotation);
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    Mat4 matrix = glm::mat4_cast(rotation);
    // Scaling the columns makes the scale act along the local axes, before the rotation.
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= scale[axis];
    matrix[3] = Vec4(position, 1);
    return matrix;
}

float PerlinNoise(float x, float y) {
    return 0.5f + 0.5f * stb_perlin_noise3(x, y, 0.37f, 0, 0, 0);
}

}
