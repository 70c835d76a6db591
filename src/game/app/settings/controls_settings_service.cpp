/*
 * Keeps the player's control preferences in plain fields that are filled from the store once, at
 * construction, and again after a reset. Values read from the store pass through a clamp or a
 * validity check, and so do numbers and aim modes handed in by callers. Most setters share two
 * helpers that update the field, write its key and then raise the change event, in that order.
 * Here only the migration of the old sensitivity and an explicit `Save` flush the store.
 */
#include "game/app/settings/controls_settings_service.h"

#include "game/app/settings/look_sensitivity_rules.h"

namespace Orvandel::Settings {
namespace {

using namespace ControlsSettingsRules;
using Engine::Approximately;
using Engine::Sender;
namespace LegacySensaMapping = Games::Player::LegacySensaMapping;
namespace LookSensitivityRules = Games::Player::LookSensitivityRules;

constexpr int STORED_FALSE = 0;
constexpr int STORED_TRUE = 1;
// `ToMultiplier` turns anything at or below zero into the default multiplier, so this value ends
// up as 1.5.
constexpr float SENSA_NOT_SET = 0;

// The store holds only ints and floats, so flags are kept as 0 or 1.
int Stored(bool flag) {
    return flag ? STORED_TRUE : STORED_FALSE;
}

// A stored integer cast to the enum may match no enumerator. A new mode must be added here, or the
// setter refuses it and a saved one loads as the device's default.
bool IsKnown(AimMode mode) {
    return mode == AimMode::Hold || mode == AimMode::Toggle;
}

}

ControlsSettingsService::ControlsSettingsService(IControlsSettingsStore& store,
                                                 const Platform::ControlSchemeService& scheme)
    : _store(store), _isDesktop(scheme.IsDesktop()) {
    // Needs `_store` and `_isDesktop` already set, since the default aim mode depends on the
    // control scheme. May write to the store when it migrates an old sensitivity.
    Load();
}

// The aim mode is compared with this device's default, so the same mode can count as default on
// desktop and as changed elsewhere.
bool ControlsSettingsService::IsDefault() const {
    return Approximately(_lookSensitivity, LookSensitivityRules::DEFAULT) && _isInvertY == DEFAULT_INVERT_Y &&
           _isAutoJumpEnabled == DEFAULT_AUTO_JUMP && _isAutoFireEnabled == DEFAULT_AUTO_FIRE &&
           _aimMode == DefaultAimMode(_isDesktop) && _isAimAssistEnabled == DEFAULT_AIM_ASSIST &&
           _isCameraMotionEnabled == DEFAULT_CAMERA_MOTION && Approximately(_hudOpacity, DEFAULT_HUD_OPACITY) &&
           Approximately(_hudScale, DEFAULT_HUD_SCALE) && _isHapticsEnabled == DEFAULT_HAPTICS;
}

bool ControlsSettingsService::TrySetLookSensitivity(Sender sender, float multiplier) {
    return TrySetNumber(sender, LOOK_SENSITIVITY_KEY, _lookSensitivity, multiplier, LookSensitivityRules::Clamp);
}

bool ControlsSettingsService::TrySetInvertY(Sender sender, bool value) {
    return TrySetFlag(sender, INVERT_Y_KEY, _isInvertY, value);
}

bool ControlsSettingsService::TrySetAutoJump(Sender sender, bool value) {
    return TrySetFlag(sender, AUTO_JUMP_KEY, _isAutoJumpEnabled, value);
}

bool ControlsSettingsService::TrySetAutoFire(Sender sender, bool value) {
    return TrySetFlag(sender, AUTO_FIRE_KEY, _isAutoFireEnabled, value);
}

bool ControlsSettingsService::TrySetAimMode(Sender sender, Settings::AimMode value) {
    // Unknown modes are refused before anything is written, which is why this setter does not go
    // through `TrySetFlag`.
    if (!IsKnown(value) || value == _aimMode) return false;
    _aimMode = value;
    _store.SetInt(AIM_MODE_KEY, static_cast<int>(value));
    OnControlsSettingsChangedEvent.Raise(sender);
    return true;
}

bool ControlsSettingsService::TrySetAimAssist(Sender sender, bool value) {
    return TrySetFlag(sender, AIM_ASSIST_KEY, _isAimAssistEnabled, value);
}

bool ControlsSettingsService::TrySetCameraMotion(Sender sender, bool value) {
    return TrySetFlag(sender, CAMERA_MOTION_KEY, _isCameraMotionEnabled, value);
}

bool ControlsSettingsService::TrySetHudOpacity(Sender sender, float value) {
    return TrySetNumber(sender, HUD_OPACITY_KEY, _hudOpacity, value, ClampOpacity);
}

bool ControlsSettingsService::TrySetHudScale(Sender sender, float value) {
    return TrySetNumber(sender, HUD_SCALE_KEY, _hudScale, value, ClampScale);
}

bool ControlsSettingsService::TrySetHaptics(Sender sender, bool value) {
    return TrySetFlag(sender, HAPTICS_KEY, _isHapticsEnabled, value);
}

bool ControlsSettingsService::TryResetToDefaults(Sender sender) {
    if (IsDefault()) return false;
    // Writing this key even if it was absent also keeps `Load` from migrating the old sensitivity
    // in place of the default.
    _store.SetFloat(LOOK_SENSITIVITY_KEY, LookSensitivityRules::DEFAULT);
    _store.SetInt(INVERT_Y_KEY, Stored(DEFAULT_INVERT_Y));
    _store.SetInt(AUTO_JUMP_KEY, Stored(DEFAULT_AUTO_JUMP));
    _store.SetInt(AUTO_FIRE_KEY, Stored(DEFAULT_AUTO_FIRE));
    // An aim mode that was never chosen goes on following the control scheme.
    if (_store.HasKey(AIM_MODE_KEY)) _store.SetInt(AIM_MODE_KEY, static_cast<int>(DefaultAimMode(_isDesktop)));
    _store.SetInt(AIM_ASSIST_KEY, Stored(DEFAULT_AIM_ASSIST));
    _store.SetInt(CAMERA_MOTION_KEY, Stored(DEFAULT_CAMERA_MOTION));
    _store.SetFloat(HUD_OPACITY_KEY, DEFAULT_HUD_OPACITY);
    _store.SetFloat(HUD_SCALE_KEY, DEFAULT_HUD_SCALE);
    _store.SetInt(HAPTICS_KEY, Stored(DEFAULT_HAPTICS));
    // Runs before the event, so listeners are told once and already read the complete set of
    // defaults.
    Load();
    OnControlsSettingsChangedEvent.Raise(sender);
    return true;
}

void ControlsSettingsService::Load() {
    _lookSensitivity = LoadLookSensitivity();
    _isInvertY = LoadFlag(INVERT_Y_KEY, DEFAULT_INVERT_Y);
    _isAutoJumpEnabled = LoadFlag(AUTO_JUMP_KEY, DEFAULT_AUTO_JUMP);
    _isAutoFireEnabled = LoadFlag(AUTO_FIRE_KEY, DEFAULT_AUTO_FIRE);
    _aimMode = LoadAimMode();
    _isAimAssistEnabled = LoadFlag(AIM_ASSIST_KEY, DEFAULT_AIM_ASSIST);
    _isCameraMotionEnabled = LoadFlag(CAMERA_MOTION_KEY, DEFAULT_CAMERA_MOTION);
    _hudOpacity = ClampOpacity(_store.GetFloat(HUD_OPACITY_KEY, DEFAULT_HUD_OPACITY));
    _hudScale = ClampScale(_store.GetFloat(HUD_SCALE_KEY, DEFAULT_HUD_SCALE));
    _isHapticsEnabled = LoadFlag(HAPTICS_KEY, DEFAULT_HAPTICS);
}

// Prefers the current key, then the old one, then the default. After a migration the current key
// exists, so later loads no longer consult the old value. An old value of 19 becomes 1.5, and 100
// becomes 3.
float ControlsSettingsService::LoadLookSensitivity() {
    using namespace LookSensitivityRules;
    if (_store.HasKey(LOOK_SENSITIVITY_KEY)) return Clamp(_store.GetFloat(LOOK_SENSITIVITY_KEY, DEFAULT));
    if (!_store.HasKey(LegacySensaMapping::SENSA_KEY)) return DEFAULT;

    const float sensa = _store.GetFloat(LegacySensaMapping::SENSA_KEY, SENSA_NOT_SET);
    const float migrated = Clamp(LegacySensaMapping::ToMultiplier(sensa));
    _store.SetFloat(LOOK_SENSITIVITY_KEY, migrated);
    // The migrated value is flushed here because loading has no caller who would know to call
    // `Save`.
    _store.Save();
    return migrated;
}

AimMode ControlsSettingsService::LoadAimMode() const {
    const Settings::AimMode fallback = DefaultAimMode(_isDesktop);
    // A missing key yields the fallback itself, so absent and unknown values end the same way.
    const auto stored = static_cast<Settings::AimMode>(_store.GetInt(AIM_MODE_KEY, static_cast<int>(fallback)));
    return IsKnown(stored) ? stored : fallback;
}

bool ControlsSettingsService::LoadFlag(std::string_view key, bool defaultValue) const {
    const int stored = _store.GetInt(key, Stored(defaultValue));
    // Only 0 and 1 count as saved choices. With a default of true, a stored 7 gives true; with a
    // default of false it gives false.
    return stored == STORED_TRUE || (stored != STORED_FALSE && defaultValue);
}

bool ControlsSettingsService::TrySetNumber(Sender sender, std::string_view key, float& field, float value,
                                           float (*clamp)(float)) {
    // The non-finite check comes first because the sensitivity clamp would turn NaN into 1.5 and
    // silently reset the setting. Comparing the clamped value makes a request of 5 at the maximum
    // of 3 a change of nothing.
    if (!std::isfinite(value) || Approximately(clamp(value), field)) return false;
    field = clamp(value);
    _store.SetFloat(key, field);
    // Raised last, so a listener that reads the getter or the store finds the new value.
    OnControlsSettingsChangedEvent.Raise(sender);
    return true;
}

bool ControlsSettingsService::TrySetFlag(Sender sender, std::string_view key, bool& field, bool value) {
    if (value == field) return false;
    field = value;
    _store.SetInt(key, Stored(value));
    OnControlsSettingsChangedEvent.Raise(sender);
    return true;
}

}
