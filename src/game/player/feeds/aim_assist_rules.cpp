/*
 * Converts the package's aim-assist steps, which depend on the frame rate, into turns that cover
 * the same angle per second at any rate. A step is put into (yaw, pitch) order, divided by its
 * reference share to recover the remaining angle, then multiplied by the share due for the actual
 * frame.
 */
#include "game/player/feeds/aim_assist_rules.h"

#include "game/vantor/camera/aim_assist.h"

namespace Orvandel::Games::Player {

using Engine::Vec2;

Vec2 AimAssistRules::ToLookDegrees(Vec2 additionalRot, float fixedDeltaTime) {
    return {additionalRot.y * fixedDeltaTime, additionalRot.x};
}

float AimAssistRules::FrameFraction(float fractionAt60, float deltaTime) {
    if (fractionAt60 <= 0 || deltaTime <= 0) return NO_PULL;
    // What remains shrinks by the same factor each 1/60 second. A share of 0.2 becomes 1 - 0.8² =
    // 0.36 in a frame of 1/30 second. The cap at `FULL_PULL` keeps the base of the power from
    // going negative.
    return Engine::Clamp01(1 - std::pow(1 - std::min(fractionAt60, FULL_PULL), REFERENCE_FRAME_RATE * deltaTime));
}

float AimAssistRules::SensitivityScale(float vantorMultiplier) {
    // Zero or less counts as not set and leaves the sensitivity unchanged.
    return vantorMultiplier > 0 ? vantorMultiplier : UNSET_SCALE;
}

Vec2 AimAssistRules::SwayInput(Vec2 previous, Vec2 lookPixels, float deltaTime) {
    return Engine::Lerp(previous, Vec2(lookPixels.y, lookPixels.x), SWAY_SMOOTHING * deltaTime);
}

// Stops the build if the package's factors drift from the copies that the conversion divides by.
static_assert(AimAssistPull::VANTOR_PITCH_DIVISOR == Vantor::AimAssist::PITCH_DIVISOR &&
              AimAssistPull::VANTOR_YAW_FACTOR == Vantor::AimAssist::YAW_FACTOR);

Vec2 AimAssistPull::ReferenceFractions(float strength, float fixedDeltaTime) {
    return Vec2(VANTOR_YAW_FACTOR * fixedDeltaTime, 1 / VANTOR_PITCH_DIVISOR) * strength * fixedDeltaTime;
}

float AimAssistPull::AxisDegrees(float degreesAt60, float fractionAt60, float deltaTime) {
    if (fractionAt60 <= 0) return NO_PULL;
    // A step of 2 degrees at a share of 0.2 means 10 degrees remain, so a frame of 1/30 second
    // turns 3.6.
    return degreesAt60 / fractionAt60 * AimAssistRules::FrameFraction(fractionAt60, deltaTime);
}

Vec2 AimAssistPull::ToFrameDegrees(Vec2 additionalRot, float strength, float fixedDeltaTime, float deltaTime) {
    const Vec2 degrees = AimAssistRules::ToLookDegrees(additionalRot, fixedDeltaTime);
    const Vec2 fractions = ReferenceFractions(strength, fixedDeltaTime);
    return {AxisDegrees(degrees.x, fractions.x, deltaTime), AxisDegrees(degrees.y, fractions.y, deltaTime)};
}

}
