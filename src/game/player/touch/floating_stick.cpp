/*
 * Does the arithmetic of a floating stick without keeping state: the caller holds the centre and
 * passes it in with the finger.
 */
#include "game/player/touch/floating_stick.h"

namespace Orvandel::Games::Player::Input::FloatingStick {

using Engine::Vec2;

// With a radius of 150, a dead zone of 0.1 and full speed at 0.8, an offset of 67.5 is a
// deflection of 0.45 and gives strength 0.5.
Vec2 Value(Vec2 offset, float radius, float deadZone, float fullSpeedAt) {
    if (radius <= 0) return Vec2(0);
    const float deflection = glm::length(offset) / radius;
    if (deflection <= deadZone) return Vec2(0);
    const float strength = fullSpeedAt > deadZone ? Engine::InverseLerp(deadZone, fullSpeedAt, deflection) : 1;
    return Engine::Normalized(offset) * strength;
}

Vec2 KnobOffset(Vec2 offset, float radius) {
    return Engine::ClampLength(offset, radius);
}

float ClampAxis(float value, float low, float high, float middle) {
    // std::clamp is undefined when low exceeds high, which happens in a zone narrower than two
    // margins: a width of 150 with margin 90 gives 90 and 60, so the middle, 75, is used.
    return low > high ? middle : std::clamp(value, low, high);
}

Vec2 ClampCenter(Vec2 local, Engine::Rect zone, float margin) {
    const Vec2 low = zone.Min() + std::max(margin, 0.0f);
    const Vec2 high = zone.Max() - std::max(margin, 0.0f);
    return {ClampAxis(local.x, low.x, high.x, zone.Center().x), ClampAxis(local.y, low.y, high.y, zone.Center().y)};
}

Vec2 FollowCenter(Vec2 center, Vec2 finger, float radius) {
    if (radius <= 0) return finger;
    // With radius 150, a finger 200 away draws the centre 50 closer.
    return glm::distance(finger, center) <= radius ? center : finger - Engine::Normalized(finger - center) * radius;
}

}
