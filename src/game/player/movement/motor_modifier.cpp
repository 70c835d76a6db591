/*
 * Adds the boost's climb as displacement, so it never builds up in the velocity, and ends it early
 * at a ceiling.
 */
#include "game/player/movement/motor_modifier.h"

#include <algorithm>

namespace Orvandel::Games::Player {

void BoostLiftModifier::Launch(float height) {
    _height = height;
    _elapsed = 0;
    _isActive = true;
}

void BoostLiftModifier::Prepare(MotorFrame& frame) {
    if (_isActive) frame.IsLifting = true;
}

void BoostLiftModifier::Apply(MotorFrame& frame) {
    if (!_isActive) return;
    if (frame.HitCeiling) {
        _isActive = false;
        frame.Velocity.y = std::max(frame.Velocity.y, 0.0f);
        return;
    }
    // With a height of 6, half a second in, the rate is 3 m/s, or 0.1 m in 1/30 s.
    frame.Displacement.y += _height * std::clamp(_elapsed / LIFT_SECONDS, 0.0f, 1.0f) * frame.DeltaTime;
    _elapsed += frame.DeltaTime;
    _isActive = _elapsed < LIFT_SECONDS;
}

}
