/*
 * Declares the service that owns the control preferences in memory, together with the keys they
 * are stored under and their defaults. Reading goes through getters over cached fields, while
 * writing goes through the `Try` methods, which report whether anything changed. The private
 * helpers tie a key to its field, so both must be passed as a matching pair.
 */
#pragma once

#include "engine/core/event.h"
#include "engine/core/sender.h"
#include "game/app/settings/control_scheme.h"
#include "game/app/settings/controls_settings_rules.h"
#include "game/app/settings/controls_settings_store.h"

namespace Orvandel::Settings {

// The player's control preferences, always valid whatever the store holds. A change goes to the store at once and to
// the disk with `Save`. A `Try` that changes nothing returns false and raises nothing.
class ControlsSettingsService {
public:
    // These strings are the saved names. Renaming one leaves the player's stored value behind, and
    // the next load falls back to the default.
    static constexpr std::string_view LOOK_SENSITIVITY_KEY = "controls.look_sensitivity";
    static constexpr std::string_view INVERT_Y_KEY = "controls.invert_y";
    static constexpr std::string_view AUTO_JUMP_KEY = "movement.auto_jump";
    static constexpr std::string_view AUTO_FIRE_KEY = "controls.auto_fire";
    static constexpr std::string_view AIM_MODE_KEY = "controls.aim_mode";
    static constexpr std::string_view AIM_ASSIST_KEY = "controls.aim_assist";
    static constexpr std::string_view CAMERA_MOTION_KEY = "controls.camera_motion";
    static constexpr std::string_view HUD_OPACITY_KEY = "controls.hud_opacity";
    static constexpr std::string_view HUD_SCALE_KEY = "controls.hud_scale";
    static constexpr std::string_view HAPTICS_KEY = "controls.haptics";

    // Used both when a key is missing and by the reset, so changing one also changes what players
    // without a saved value get. The aim mode has no constant here because its default depends on
    // the device.
    static constexpr bool DEFAULT_INVERT_Y = false;
    static constexpr bool DEFAULT_AUTO_JUMP = true;
    static constexpr bool DEFAULT_AUTO_FIRE = true;
    static constexpr bool DEFAULT_AIM_ASSIST = true;
    static constexpr bool DEFAULT_CAMERA_MOTION = true;
    static constexpr bool DEFAULT_HAPTICS = true;

    // Carries the sender of the change, so a listener can recognise its own. Not raised by the
    // load in the constructor.
    Engine::Event<Engine::Sender> OnControlsSettingsChangedEvent;

    ControlsSettingsService(IControlsSettingsStore& store, const Platform::ControlSchemeService& scheme);

    float LookSensitivity() const { return _lookSensitivity; }
    bool IsInvertY() const { return _isInvertY; }
    bool IsAutoJumpEnabled() const { return _isAutoJumpEnabled; }
    bool IsAutoFireEnabled() const { return _isAutoFireEnabled; }
    // The enum is written as `Settings::AimMode` because this method's name hides it inside the
    // class.
    Settings::AimMode AimMode() const { return _aimMode; }
    bool IsAimAssistEnabled() const { return _isAimAssistEnabled; }
    bool IsCameraMotionEnabled() const { return _isCameraMotionEnabled; }
    float HudOpacity() const { return _hudOpacity; }
    float HudScale() const { return _hudScale; }
    bool IsHapticsEnabled() const { return _isHapticsEnabled; }
    bool IsDefault() const;

    bool TrySetLookSensitivity(Engine::Sender sender, float multiplier);
    bool TrySetInvertY(Engine::Sender sender, bool value);
    bool TrySetAutoJump(Engine::Sender sender, bool value);
    bool TrySetAutoFire(Engine::Sender sender, bool value);
    bool TrySetAimMode(Engine::Sender sender, Settings::AimMode value);
    bool TrySetAimAssist(Engine::Sender sender, bool value);
    bool TrySetCameraMotion(Engine::Sender sender, bool value);
    bool TrySetHudOpacity(Engine::Sender sender, float value);
    bool TrySetHudScale(Engine::Sender sender, float value);
    bool TrySetHaptics(Engine::Sender sender, bool value);
    bool TryResetToDefaults(Engine::Sender sender);

    // Setters and the reset leave the flush to the caller, so a dragged slider need not cause one
    // per step.
    void Save() { _store.Save(); }

private:
    void Load();
    // Not a pure read: it may write the migrated sensitivity and flush the store.
    float LoadLookSensitivity();
    Settings::AimMode LoadAimMode() const;
    bool LoadFlag(std::string_view key, bool defaultValue) const;
    // `value` is the raw request; `clamp` supplies the range of the setting behind `field`.
    bool TrySetNumber(Engine::Sender sender, std::string_view key, float& field, float value, float (*clamp)(float));
    bool TrySetFlag(Engine::Sender sender, std::string_view key, bool& field, bool value);

    // Borrowed, so the store must outlive the service.
    IControlsSettingsStore& _store;
    // Taken once at construction; a later change of control scheme is not followed.
    bool _isDesktop;
    // The initial values below are never seen from outside, because the constructor runs `Load`
    // before it finishes. Zero would lie outside the allowed sensitivity.
    float _lookSensitivity = 0;
    bool _isInvertY = false;
    bool _isAutoJumpEnabled = false;
    bool _isAutoFireEnabled = false;
    Settings::AimMode _aimMode = Settings::AimMode::Hold;
    bool _isAimAssistEnabled = false;
    bool _isCameraMotionEnabled = false;
    float _hudOpacity = 0;
    float _hudScale = 0;
    bool _isHapticsEnabled = false;
};

}
