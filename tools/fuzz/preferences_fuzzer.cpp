// The input is the preferences file, as the controls, the graphics settings and the wheel read it.

#include "engine/platform/platform.h"
#include "engine/render/graphics_settings.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "fuzz/fuzzer.h"
#include "game/app/settings/controls_settings_service.h"
#include "game/app/settings/game_graphics_settings.h"
#include "game/app/settings/look_sensitivity_rules.h"
#include "game/menu/wheel/wheel_rules.h"
#include "support/temp_folder.h"

namespace Orvandel::Fuzz {
namespace {

using namespace Engine;

// NaN fails both comparisons, so it counts as out of range.
bool IsWithin(float value, float min, float max) {
    return value >= min && value <= max;
}

// The service is built on whatever the file held, so its getters must bring the values into range
// themselves. The promises cover what the game sees, not what is stored.
void ReadControls(Preferences& preferences) {
    namespace Look = Games::Player::LookSensitivityRules;
    namespace Hud = Settings::ControlsSettingsRules;
    Settings::PreferencesSettingsStore store(preferences);
    const Orvandel::Platform::ControlSchemeService scheme(Orvandel::Platform::ControlScheme::Touch);
    const Settings::ControlsSettingsService controls(store, scheme);
    Require(IsWithin(controls.LookSensitivity(), Look::MIN, Look::MAX), "the sensitivity is in range");
    Require(IsWithin(controls.HudOpacity(), Hud::MIN_HUD_OPACITY, Hud::MAX_HUD_OPACITY), "the opacity is in range");
    Require(IsWithin(controls.HudScale(), Hud::MIN_HUD_SCALE, Hud::MAX_HUD_SCALE), "the HUD scale is in range");
    // An enum read from a stored number can hold a value that has no name, hence the check against
    // both modes.
    Require(controls.AimMode() == Settings::AimMode::Hold || controls.AimMode() == Settings::AimMode::Toggle,
            "the aim mode is a known one");
}

void ReadGraphics(Preferences& preferences) {
    const Engine::Platform platform;
    GraphicsSettings renderer;
    GameGraphicsSettings(preferences, platform, renderer).ApplyAllSaved();
    Require(renderer.Quality().renderScale > 0, "a quality level is chosen");
}

}

void Read(const std::string& input) {
    const Testing::TempFolder folder;
    // The file must be there before Preferences is built, and the recorder below must be listening
    // by then, or the messages about the loading would be missed.
    folder.Write(std::string(Preferences::FILE_NAME), input);
    Files files(folder.Path());
    const Log::Recorder log;
    Preferences preferences(files);
    if (log.Contains(" is read as ")) {
        const std::string aside = std::string(Preferences::FILE_NAME) + ".corrupt";
        // The copy must equal the input byte for byte. This is checked before Save writes the
        // preferences anew.
        Require(folder.Has(aside) && folder.Read(aside) == input, "a file that loses a value is kept first");
    }
    ReadControls(preferences);
    ReadGraphics(preferences);
    const std::string lastSpin = preferences.GetString(WheelRules::LAST_FREE_SPIN_KEY);
    // A text that is no time is fine here; one that parses must format back to exactly the same
    // text, so no second spelling of a time is accepted.
    if (const auto time = WheelRules::ParseTime(lastSpin)) {
        Require(WheelRules::FormatTime(*time) == lastSpin, "a time is read as it was written");
    }
    Require(preferences.Save(), "the preferences can be saved");

    // A recorder of its own, so that complaints about the fuzzed input do not count against the
    // file the game has just saved.
    const Log::Recorder nextRun;
    const Preferences reread(files);
    Require(nextRun.lines.empty(), "what the game wrote loads");
    // Holds for a text that is no time as well, since lastSpin is compared as it was read.
    Require(reread.GetString(WheelRules::LAST_FREE_SPIN_KEY) == lastSpin, "a text survives saving");
}

}
