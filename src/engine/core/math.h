#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

// Space is left-handed: x right, y up, z forward, in metres and degrees.
// Positive yaw turns right and positive pitch looks down.
namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float DEG_TO_RAD = PI / 180;
inline constexpr float RAD_TO_DEG = 180 / PI;

inline const Vec3 RIGHT{1, 0, 0};
inline const Vec3 UP{0, 1, 0};
inline const Vec3 DOWN{0, -1, 0};
inline const Vec3 FORWARD{0, 0, 1};
inline const Quat NO_ROTATION{1, 0, 0, 0};

// sRGB with straight alpha, each 0..1. White unless told otherwise.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFF) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

// (x, y) is the corner with the lowest coordinates.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect FromMinMax(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(Vec2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    bool Overlaps(const Rect& other) const {
        return x < other.x + other.width && other.x < x + width && y < other.y + other.height && other.y < y + height;
    }
    bool operator==(const Rect&) const = default;
};

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

template <class T>
T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}
Color LerpUnclamped(const Color& from, const Color& to, float t);

// t is clamped to 0..1.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

// Where value lies between from and to, clamped to 0..1; 0 when they are equal.
float InverseLerp(float from, float to, float value);

// Exact halves go to the even neighbour; values beyond 32 bits stop at the limits, and NaN gives 0.
int RoundToInt(double value);

// Relative tolerance 1e-6 with a tiny absolute floor.
bool Approximately(float a, float b);

float MoveTowards(float current, float target, float maxDelta);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance);

// Wraps value into 0..length.
float Repeat(float value, float length);

// The shortest turn from one angle to the other, in -180..180.
float DeltaAngle(float from, float to);

template <class Vector>
float LengthSquared(const Vector& vector) {
    return glm::dot(vector, vector);
}

// The zero vector for one too short to have a direction.
template <class Vector>
Vector Normalized(const Vector& vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vector(0);
}

template <class Vector>
Vector ClampLength(const Vector& vector, float maxLength) {
    return LengthSquared(vector) > maxLength * maxLength ? Normalized(vector) * maxLength : vector;
}

inline Vec3 Horizontal(Vec3 vector) {
    return {vector.x, 0, vector.z};
}

Vec3 ProjectOnPlane(Vec3 vector, Vec3 planeNormal);

// The unsigned angle between two directions.
float Angle(Vec3 from, Vec3 to);

// Roll about z first, then pitch about x, then yaw about y.
Quat Euler(float pitch, float yaw, float roll);
inline Quat Euler(Vec3 angles) {
    return Euler(angles.x, angles.y, angles.z);
}

// (pitch, yaw, roll), each in 0..360.
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float angle, Vec3 axis);
Quat LookRotation(Vec3 forward, Vec3 up = UP);
Quat Inverse(Quat rotation);

// Along the shorter arc; t is clamped to 0..1.
Quat Slerp(Quat from, Quat to, float t);

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale);

// Smooth noise in about 0..1.
float PerlinNoise(float x, float y);

}
