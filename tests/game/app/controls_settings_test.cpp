#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/platform/java_bridge_stand_in.h"
#include "engine/storage/files.h"
#include "game/app/haptics/android_haptics_service.h"
#include "game/app/settings/look_sensitivity_rules.h"
#include "support/temp_folder.h"

namespace Orvandel::Settings {
namespace {

using Platform::ControlScheme;
using Platform::ControlSchemeService;
namespace LookSensitivityRules = Games::Player::LookSensitivityRules;

class ControlsSettings : public testing::Test {
protected:
    ControlsSettingsService Load(ControlScheme scheme = ControlScheme::Desktop) {
        return {store, ControlSchemeService(scheme)};
    }

    // The order matters: each member below is built from the one above it, and they are destroyed
    // in reverse.
    Testing::TempFolder folder;
    Engine::Files files{folder.Path()};
    Engine::Preferences preferences{files};
    PreferencesSettingsStore store{preferences};
};

TEST_F(ControlsSettings, AFirstRunWritesNothingAndAimsAsItsDeviceSuggests) {
    EXPECT_EQ(Load(ControlScheme::Touch).AimMode(), AimMode::Toggle);
    EXPECT_EQ(Load(ControlScheme::Desktop).AimMode(), AimMode::Hold);
    // With everything already at its default a reset has nothing to change, so it reports false
    // and must not create the file.
    EXPECT_FALSE(Load().TryResetToDefaults(this));
    EXPECT_FALSE(preferences.HasKey("controls.look_sensitivity"));
    EXPECT_FALSE(folder.Has("Preferences.json"));
}

TEST_F(ControlsSettings, MigratesTheOldSensitivityOnceAndSavesIt) {
    const struct {
        float sensa, multiplier;
    } cases[] = {{-3, 1.5f}, {0, 1.5f}, {0.5f, 0.2f}, {10, 0.85f}, {19, 1.5f}, {50, 2.074f}, {250, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sensa);
        // Without this the key written by the previous case would be found and the old value would
        // not be migrated again.
        preferences.DeleteKey("controls.look_sensitivity");
        preferences.SetFloat("Sensa", c.sensa);
        EXPECT_NEAR(Load().LookSensitivity(), c.multiplier, 1e-3);
        // A second Preferences object over the same files sees only what was saved, not what the
        // first one holds in memory.
        EXPECT_NEAR(Engine::Preferences(files).GetFloat("controls.look_sensitivity"), c.multiplier, 1e-3);
        // Once the new key exists the old one is ignored, so 77 must leave the result as it was.
        preferences.SetFloat("Sensa", 77);
        EXPECT_NEAR(Load().LookSensitivity(), c.multiplier, 1e-3);
    }
}

TEST_F(ControlsSettings, BadStoredValuesNeverReachTheGame) {
    preferences.SetFloat("controls.look_sensitivity", 7);
    preferences.SetFloat("controls.hud_scale", 2);
    preferences.SetFloat("controls.hud_opacity", 0);
    // 2 is neither false nor true nor a known aim mode. Numbers out of range are moved to the
    // nearest limit, as 7 becomes 3, but these fall back to their defaults.
    for (const char* key : {"controls.invert_y", "movement.auto_jump", "controls.aim_mode"}) preferences.SetInt(key, 2);
    const auto settings = Load(ControlScheme::Touch);
    EXPECT_EQ(settings.LookSensitivity(), 3);
    EXPECT_EQ(settings.HudScale(), 1.3f);
    EXPECT_EQ(settings.HudOpacity(), 0.3f);
    EXPECT_FALSE(settings.IsInvertY());
    EXPECT_TRUE(settings.IsAutoJumpEnabled());
    // The aim mode's default comes from the control scheme, so the same bad value on a desktop
    // would give Hold.
    EXPECT_EQ(settings.AimMode(), AimMode::Toggle);
}

TEST_F(ControlsSettings, EachChangeIsAnnouncedOnceStoredUnderItsKeyAndUndoneByAReset) {
    using Service = ControlsSettingsService;
    const struct {
        const char* key;
        // A plain function pointer is enough because the lambdas capture nothing, and the service
        // is passed in, so one entry can run on both the original and the reloaded settings.
        bool (*change)(Service&);
    } cases[] = {
        {"controls.look_sensitivity", [](Service& s) { return s.TrySetLookSensitivity({}, 5); }},
        {"controls.invert_y", [](Service& s) { return s.TrySetInvertY({}, true); }},
        {"movement.auto_jump", [](Service& s) { return s.TrySetAutoJump({}, false); }},
        {"controls.auto_fire", [](Service& s) { return s.TrySetAutoFire({}, false); }},
        {"controls.aim_mode", [](Service& s) { return s.TrySetAimMode({}, AimMode::Toggle); }},
        {"controls.aim_assist", [](Service& s) { return s.TrySetAimAssist({}, false); }},
        {"controls.camera_motion", [](Service& s) { return s.TrySetCameraMotion({}, false); }},
        {"controls.hud_opacity", [](Service& s) { return s.TrySetHudOpacity({}, 0); }},
        {"controls.hud_scale", [](Service& s) { return s.TrySetHudScale({}, 1.1f); }},
        {"controls.haptics", [](Service& s) { return s.TrySetHaptics({}, false); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // Removing the key first means that finding it later proves this change wrote it.
        preferences.DeleteKey(c.key);
        auto settings = Load();
        int events = 0;
        const auto listening = settings.OnControlsSettingsChangedEvent.Subscribe([&](Engine::Sender) { ++events; });

        EXPECT_TRUE(c.change(settings));
        // Repeating a change is refused and raises no event. For the sensitivity of 5 and the
        // opacity of 0, both outside their limits, this needs the comparison to use the limited
        // value.
        EXPECT_FALSE(c.change(settings));
        EXPECT_EQ(events, 1);
        EXPECT_TRUE(preferences.HasKey(c.key));
        auto reloaded = Load();
        // The refusal shows that the new service already read the changed value from the store.
        EXPECT_FALSE(c.change(reloaded));

        EXPECT_TRUE(settings.TryResetToDefaults(this));
        // The reset adds one event, making two in all.
        EXPECT_EQ(events, 2);
        EXPECT_TRUE(settings.IsDefault());
        EXPECT_TRUE(Load().IsDefault());
    }
}

TEST_F(ControlsSettings, RefusesNonsenseAndLeavesAnUnchosenAimModeUnstored) {
    auto settings = Load();
    // Moves one setting off its default so that the reset below has something to undo and returns
    // true.
    settings.TrySetHudOpacity(this, 0.5f);
    EXPECT_FALSE(settings.TrySetHudOpacity(this, INFINITY));
    EXPECT_FALSE(settings.TrySetHudOpacity(this, NAN));
    EXPECT_FALSE(settings.TrySetAimMode(this, AimMode(2)));
    EXPECT_TRUE(settings.TryResetToDefaults(this));
    // The default depends on the device, so writing it on a reset would fix a choice the player
    // never made.
    EXPECT_FALSE(preferences.HasKey("controls.aim_mode"));
}

TEST(ControlsSliders, SnapToStepsOfFivePercentInsideTheirRange) {
    using namespace ControlsSettingsRules;
    // 0.3 + 0.52 × 0.7 = 0.664, and the nearest step of 0.05 is 0.65.
    EXPECT_EQ(Percent(FromSlider(0.52f, 0.3f, 1)), 65);
    EXPECT_EQ(FromSlider(NAN, 0.8f, 1.3f), 0.8f);
    EXPECT_FLOAT_EQ(FromSlider(2, 0.8f, 1.3f), 1.3f);
    EXPECT_FLOAT_EQ(ToSlider(1.05f, 0.8f, 1.3f), 0.5f);
    // A range of zero width gives 0 instead of dividing by zero.
    EXPECT_EQ(ToSlider(1, 1, 1), 0);
    EXPECT_EQ(LookSensitivityRules::Percent(LookSensitivityRules::FromSlider(LookSensitivityRules::ToSlider(1.52f))),
              150);
    EXPECT_EQ(LookSensitivityRules::FromSlider(NAN), 1.5f);
}

using Vibration = ControlsSettings;

TEST_F(Vibration, UsesTheCallThatThePhoneKnowsWhileThePreferenceIsOn) {
    // Effects exist from API level 26, so 25 and 26 are the two sides of the boundary.
    for (const int apiLevel : {25, 26}) {
        Engine::JavaBridgeStandIn phone;
        phone.apiLevel = apiLevel;
        auto settings = Load();
        Haptics::AndroidHapticsService haptics(settings, phone);
        settings.TrySetHaptics(this, false);
        EXPECT_FALSE(haptics.TryPulse(this));
        settings.TrySetHaptics(this, true);
        EXPECT_TRUE(haptics.TryPulse(this));

        // Only the second pulse reaches the phone. The preference changes after the service is
        // built, so it has to be read at each pulse.
        EXPECT_EQ(phone.vibrationCount, 1);
        EXPECT_EQ(phone.lastVibration.milliseconds, 40);
        EXPECT_EQ(phone.lastVibration.isEffect, apiLevel == 26);
        EXPECT_EQ(phone.lastVibration.amplitude, apiLevel == 26 ? -1 : 0);
        EXPECT_EQ(phone.openHandles, 1);
    }
}

TEST_F(Vibration, AFailureWarnsOnceAndSwitchesItOffWhileAMissingVibratorIsSilent) {
    const auto settings = Load();
    for (const std::string failing : {"", "SDK_INT", "getSystemService", "hasVibrator", "createOneShot", "vibrate"}) {
        SCOPED_TRACE(failing);
        const Engine::Log::Recorder log;
        Engine::JavaBridgeStandIn phone;
        phone.failingName = failing;
        // When no call is named to fail, the phone lacks a vibrator instead, which must give no
        // warning.
        phone.hasVibrator = !failing.empty();
        Haptics::AndroidHapticsService haptics(settings, phone);
        EXPECT_FALSE(haptics.TryPulse(this));
        phone.failingName.clear();
        // The phone works again here, yet the service stays off, and the two attempts together log
        // at most one warning.
        EXPECT_FALSE(haptics.TryPulse(this));
        EXPECT_EQ(log.Count("[Haptics] Вибрация недоступна до перезапуска: "), failing.empty() ? 0 : 1);
        // Whichever call fails, handles obtained before it must have been released.
        EXPECT_EQ(phone.openHandles, 0);
    }
}

}
}
