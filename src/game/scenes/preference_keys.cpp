/*
 * Gathers the preference keys of the controls, the graphics, the older sensitivity setting and the
 * wheel into the one list that StartGame declares.
 */
#include "game/scenes/preference_keys.h"

#include "game/app/settings/controls_settings_service.h"
#include "game/app/settings/game_graphics_settings.h"
#include "game/app/settings/look_sensitivity_rules.h"
#include "game/menu/wheel/wheel_rules.h"

namespace Orvandel {

// A new setting needs its key added here as well, or it is missing from that declaration. The
// array is static, so the returned span stays valid after the call.
std::span<const std::string_view> PreferenceKeys() {
    using Controls = Settings::ControlsSettingsService;
    using Graphics = GameGraphicsSettings;

    static constexpr std::string_view KEYS[] = {
        Controls::LOOK_SENSITIVITY_KEY,
        Controls::INVERT_Y_KEY,
        Controls::AUTO_JUMP_KEY,
        Controls::AUTO_FIRE_KEY,
        Controls::AIM_MODE_KEY,
        Controls::AIM_ASSIST_KEY,
        Controls::CAMERA_MOTION_KEY,
        Controls::HUD_OPACITY_KEY,
        Controls::HUD_SCALE_KEY,
        Controls::HAPTICS_KEY,
        Graphics::QUALITY_PREFS_KEY,
        Graphics::TEXTURE_QUALITY,
        Graphics::VSYNC,
        Graphics::FRAME_RATE_CAP,
        Graphics::FPS_COUNTER,
        Graphics::FX_DENSITY,
        Graphics::POST_PROCESSING,
        Games::Player::LegacySensaMapping::SENSA_KEY,
        WheelRules::LAST_FREE_SPIN_KEY,
    };
    return KEYS;
}

}
