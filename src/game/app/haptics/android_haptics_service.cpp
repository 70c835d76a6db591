/*
 * Vibrates an Android device through the Java bridge. The constructor probes for the API level and
 * the vibrator, and each pulse then uses the Java call that this level supports. A null _vibrator
 * is the off switch: a device without a vibrator and a caught exception both end there, and later
 * pulses return false at once.
 */
#include "game/app/haptics/android_haptics_service.h"

#include <stdexcept>

#include "engine/core/log.h"

namespace Orvandel::Haptics {
namespace {

constexpr std::string_view BUILD_VERSION_CLASS = "android.os.Build$VERSION";
constexpr std::string_view SDK_INT_FIELD = "SDK_INT";
constexpr std::string_view CURRENT_ACTIVITY_FIELD = "currentActivity";
constexpr std::string_view GET_SYSTEM_SERVICE_METHOD = "getSystemService";
constexpr std::string_view VIBRATOR_SERVICE = "vibrator";
constexpr std::string_view HAS_VIBRATOR_METHOD = "hasVibrator";
constexpr std::string_view VIBRATE_METHOD = "vibrate";
constexpr std::string_view VIBRATION_EFFECT_CLASS = "android.os.VibrationEffect";
constexpr std::string_view CREATE_ONE_SHOT_METHOD = "createOneShot";
constexpr std::string_view UNAVAILABLE_LOG = "[Haptics] Вибрация недоступна до перезапуска: ";

}

AndroidHapticsService::AndroidHapticsService(const Settings::ControlsSettingsService& settings,
                                             Engine::JavaBridge& java)
    : HapticsServiceBase(settings), _java(java) {
    // A throw would escape the constructor, so a failed probe leaves a usable object that answers
    // false.
    try {
        Probe();
    } catch (const std::exception& exception) {
        Disable(exception);
    }
}

bool AndroidHapticsService::TryVibrate(int milliseconds) {
    if (!_vibrator) return false;
    try {
        Vibrate(milliseconds);
        return true;
    } catch (const std::exception& exception) {
        Disable(exception);
        return false;
    }
}

void AndroidHapticsService::Probe() {
    _apiLevel = _java.FindClass(BUILD_VERSION_CLASS)->GetInt(SDK_INT_FIELD);
    const auto activity = _java.FindClass(Engine::JavaBridge::PLAYER_CLASS)->GetObject(CURRENT_ACTIVITY_FIELD);
    // Java would throw on a call to a null activity, and so do we.
    if (!activity) throw std::runtime_error("there is no running activity");
    _vibrator = activity->CallObject(GET_SYSTEM_SERVICE_METHOD, {VIBRATOR_SERVICE});
    // The system service can exist without the hardware, so this is asked once here instead of
    // before each pulse.
    if (_vibrator && !_vibrator->CallBool(HAS_VIBRATOR_METHOD, {})) _vibrator.reset();
}

// Needs a non-null _vibrator, which TryVibrate checks. The duration is 64 bits wide because both
// Java methods take a long.
void AndroidHapticsService::Vibrate(std::int64_t milliseconds) {
    // Java has no VibrationEffect class below level 26, so older systems get the plain call.
    if (!HapticsRules::UsesVibrationEffect(_apiLevel)) return _vibrator->Call(VIBRATE_METHOD, {milliseconds});
    const auto effect = _java.FindClass(VIBRATION_EFFECT_CLASS)
                            ->CallObject(CREATE_ONE_SHOT_METHOD, {milliseconds, HapticsRules::DEFAULT_AMPLITUDE});
    _vibrator->Call(VIBRATE_METHOD, {effect.get()});
}

void AndroidHapticsService::Disable(const std::exception& reason) {
    Engine::Log::Warning("{}{}", UNAVAILABLE_LOG, reason.what());
    _vibrator.reset();
}

}
