/*
 * Plain arithmetic for the controls settings: it limits values and converts between a value, its
 * slider position and its percent figure.
 */
#include "game/app/settings/controls_settings_rules.h"

#include <algorithm>
#include <cmath>

namespace Orvandel::Settings::ControlsSettingsRules {

AimMode DefaultAimMode(bool isDesktop) {
    return isDesktop ? AimMode::Hold : AimMode::Toggle;
}

float ClampOpacity(float value) {
    return ClampOrDefault(value, MIN_HUD_OPACITY, MAX_HUD_OPACITY, DEFAULT_HUD_OPACITY);
}

float ClampScale(float value) {
    return ClampOrDefault(value, MIN_HUD_SCALE, MAX_HUD_SCALE, DEFAULT_HUD_SCALE);
}

float ClampOrDefault(float value, float min, float max, float defaultValue) {
    // NaN would pass through std::clamp, as its comparisons are all false. Infinity gives the
    // default as well, not the nearer limit.
    return std::isfinite(value) ? std::clamp(value, min, max) : defaultValue;
}

float FromSlider(float position, float min, float max) {
    if (std::isnan(position)) return min;
    const float value = min + (max - min) * std::clamp(position, 0.0f, 1.0f);
    // With a step of 0.05 and a range of 0.5 to 1, position 0.33 gives 0.665, or 13.3 steps, which
    // rounds to 13 and so to 0.65. The second clamp is for limits that are not whole steps, where
    // rounding could overshoot.
    return std::clamp(std::nearbyint(value / PERCENT_STEP) * PERCENT_STEP, min, max);
}

float ToSlider(float value, float min, float max) {
    // An empty range would divide by zero.
    if (std::isnan(value) || min == max) return 0;
    return std::clamp((value - min) / (max - min), 0.0f, 1.0f);
}

int Percent(float value) {
    // The cast alone would cut 28.99 down to 28.
    return static_cast<int>(std::nearbyint(value * PERCENT_SCALE));
}

}
