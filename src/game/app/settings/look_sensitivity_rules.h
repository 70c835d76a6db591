#pragma once

#include <string_view>

#include "engine/core/math.h"

namespace Orvandel::Games::Player {

namespace LookSensitivityRules {

inline constexpr float REFERENCE_SCREEN_HEIGHT = 1080;
inline constexpr float DEGREES_PER_REFERENCE_PIXEL = 0.15f;
inline constexpr float MOUSE_DEGREES_PER_COUNT = 0.12f;  // at the default multiplier
inline constexpr float MIN = 0.2f;
inline constexpr float MAX = 3;
inline constexpr float DEFAULT = 1.5f;
inline constexpr float STEP = 0.05f;
inline constexpr float PERCENT_SCALE = 100;

// A drag over the full height of any screen turns the same angle.
Engine::Vec2 TouchDegrees(Engine::Vec2 pixels, float screenHeight, float multiplier);
Engine::Vec2 MouseDegrees(Engine::Vec2 mouseDelta, float multiplier);
float Clamp(float multiplier);
float FromSlider(float position);
float ToSlider(float multiplier);
int Percent(float multiplier);

}

// Older saves keep the sensitivity on a scale of 1 to 100.
namespace LegacySensaMapping {

inline constexpr std::string_view SENSA_KEY = "Sensa";
inline constexpr float LEGACY_MIN = 1;
inline constexpr float LEGACY_DEFAULT = 19;
inline constexpr float LEGACY_MAX = 100;

// The old ends and the old default become the new ends and the new default.
float ToMultiplier(float sensa);

}

}
