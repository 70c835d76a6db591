/*
 * Turns a request for a pulse into a vibration if the player's settings allow it. TryPulse is
 * final and asks the settings on every call, so derived classes supply just TryVibrate and cannot
 * skip that check.
 */
#pragma once

#include "engine/platform/platform.h"
#include "game/app/settings/controls_settings_service.h"

namespace Orvandel::Haptics {

namespace HapticsRules {

inline constexpr int PULSE_MILLISECONDS = 40;
inline constexpr int VIBRATION_EFFECT_API_LEVEL = 26;
inline constexpr int DEFAULT_AMPLITUDE = -1;  // the system's own strength

constexpr bool IsAndroidDevice(Engine::RuntimePlatform platform) {
    return platform == Engine::RuntimePlatform::Android;
}

// Level 25 gives false and 26 gives true, since VibrationEffect arrived with Android 8.0.
constexpr bool UsesVibrationEffect(int apiLevel) {
    return apiLevel >= VIBRATION_EFFECT_API_LEVEL;
}

}

class IHapticsService {
public:
    virtual ~IHapticsService() = default;

    // True when a vibration started. Never throws.
    virtual bool TryPulse(Engine::Sender sender) = 0;
};

class HapticsServiceBase : public IHapticsService {
public:
    explicit HapticsServiceBase(const Settings::ControlsSettingsService& settings) : _settings(settings) {}

    bool TryPulse(Engine::Sender) final {
        return _settings.IsHapticsEnabled() && TryVibrate(HapticsRules::PULSE_MILLISECONDS);
    }

private:
    virtual bool TryVibrate(int milliseconds) = 0;

    // Held by reference, so the settings must outlive the service.
    const Settings::ControlsSettingsService& _settings;
};

class NullHapticsService final : public HapticsServiceBase {
public:
    using HapticsServiceBase::HapticsServiceBase;

private:
    bool TryVibrate(int) override { return false; }
};

}
