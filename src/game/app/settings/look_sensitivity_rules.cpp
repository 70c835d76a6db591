/*
 * Turns touch and mouse movement into degrees of rotation, and converts the sensitivity between
 * multiplier, slider position, percent and the old scale.
 */
#include "game/app/settings/look_sensitivity_rules.h"

#include <algorithm>
#include <cmath>

namespace Orvandel::Games::Player {

using Engine::Vec2;

Vec2 LookSensitivityRules::TouchDegrees(Vec2 pixels, float screenHeight, float multiplier) {
    // On a screen 2160 high the factor is 0.5, so 100 pixels at multiplier 1 turn 7.5 degrees. An
    // unknown height leaves pixels unscaled.
    const float toReferencePixels = screenHeight > 0 ? REFERENCE_SCREEN_HEIGHT / screenHeight : 1;
    return pixels * (DEGREES_PER_REFERENCE_PIXEL * toReferencePixels * multiplier);
}

Vec2 LookSensitivityRules::MouseDegrees(Vec2 mouseDelta, float multiplier) {
    // Dividing by the default makes 1.5 give 0.12 degrees per count, and 3 give 0.24.
    return mouseDelta * (Clamp(multiplier) * MOUSE_DEGREES_PER_COUNT / DEFAULT);
}

float LookSensitivityRules::Clamp(float multiplier) {
    return std::isfinite(multiplier) ? std::clamp(multiplier, MIN, MAX) : DEFAULT;
}

float LookSensitivityRules::FromSlider(float position) {
    const float multiplier = MIN + (MAX - MIN) * std::clamp(position, 0.0f, 1.0f);
    // Position 0.33 gives 1.124, which snaps to 1.1. The clamp catches rounding past either end.
    return Clamp(std::nearbyint(multiplier / STEP) * STEP);
}

float LookSensitivityRules::ToSlider(float multiplier) {
    return (Clamp(multiplier) - MIN) / (MAX - MIN);
}

int LookSensitivityRules::Percent(float multiplier) {
    return static_cast<int>(std::nearbyint(Clamp(multiplier) * PERCENT_SCALE));
}

float LegacySensaMapping::ToMultiplier(float sensa) {
    using namespace LookSensitivityRules;
    if (!std::isfinite(sensa) || sensa <= 0) return DEFAULT;
    sensa = std::clamp(sensa, LEGACY_MIN, LEGACY_MAX);
    // Two straight pieces meet at the old default: 10 lies halfway from 1 to 19 and gives 0.85.
    if (sensa <= LEGACY_DEFAULT) return std::lerp(MIN, DEFAULT, (sensa - LEGACY_MIN) / (LEGACY_DEFAULT - LEGACY_MIN));
    return std::lerp(DEFAULT, MAX, (sensa - LEGACY_DEFAULT) / (LEGACY_MAX - LEGACY_DEFAULT));
}

}
