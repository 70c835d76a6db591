/*
 * Holds the Russian labels of the controls settings, and builds percentage texts from whole
 * numbers.
 */
#pragma once

#include <string>

namespace Orvandel::UI::Settings::ControlsSettingsTexts {

inline constexpr const char* LOOK_SENSITIVITY = "Чувствительность";
inline constexpr const char* INVERT_Y = "Инверсия по вертикали";
inline constexpr const char* AUTO_JUMP = "Автопрыжок";
inline constexpr const char* AUTO_FIRE = "Автоогонь";
inline constexpr const char* AIM_MODE = "Прицел";
inline constexpr const char* AIM_ASSIST = "Помощь прицеливания";
inline constexpr const char* CAMERA_MOTION = "Покачивание камеры";
inline constexpr const char* HUD_OPACITY = "Прозрачность кнопок";
inline constexpr const char* HUD_SCALE = "Размер кнопок";
inline constexpr const char* HAPTICS = "Вибрация";
inline constexpr const char* OFF = "Выкл";
inline constexpr const char* ON = "Вкл";
inline constexpr const char* AIM_HOLD = "Удержание";
inline constexpr const char* AIM_TOGGLE = "Нажатие";
inline constexpr const char* RESET = "По умолчанию";
/* Begins with a space, so `FormatPercent` adds none of its own. */
inline constexpr const char* PERCENT_SUFFIX = " %";

/* Expects a value already scaled to percent and rounded: 85 gives "85 %", while a fraction such as
   0.85 would be cut to 0 by the int parameter. */
inline std::string FormatPercent(int percent) {
    return std::to_string(percent) + PERCENT_SUFFIX;
}

}
