#pragma once

namespace Orvandel::Settings {

enum class AimMode {
    Hold,    // aims while the button is down
    Toggle,  // each press switches aiming on or off
};

namespace ControlsSettingsRules {

inline constexpr float MIN_HUD_OPACITY = 0.3f;
inline constexpr float MAX_HUD_OPACITY = 1;
inline constexpr float DEFAULT_HUD_OPACITY = 1;
inline constexpr float MIN_HUD_SCALE = 0.8f;
inline constexpr float MAX_HUD_SCALE = 1.3f;
inline constexpr float DEFAULT_HUD_SCALE = 1;
inline constexpr float PERCENT_STEP = 0.05f;
inline constexpr float PERCENT_SCALE = 100;

// A thumb cannot hold the aim button and fire at once.
AimMode DefaultAimMode(bool isDesktop);
float ClampOpacity(float value);
float ClampScale(float value);
float ClampOrDefault(float value, float min, float max, float defaultValue);
float FromSlider(float position, float min, float max);
float ToSlider(float value, float min, float max);
int Percent(float value);

}

}
