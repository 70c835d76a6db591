/*
 * Maps each setting type to a stored integer and pushes it to the renderer. A quality level
 * carries its own values for other settings, so the level goes first and the player's separate
 * choices are laid over it.
 */
#include "game/app/settings/game_graphics_settings.h"

#include "engine/render/graphics_settings.h"
#include "engine/storage/preferences.h"
#include "game/app/settings/graphics_tier_rules.h"

namespace Orvandel {

namespace Rules = Rendering::GraphicsTierRules;

bool GameGraphicsSettings::IsDesktopBuild() const {
    return Rules::IsDesktopBuild(_platform.kind);
}

int GameGraphicsSettings::Load(std::string_view type) const {
    return _preferences.GetInt(Key(type), Default(type));
}

void GameGraphicsSettings::Set(std::string_view type, int value) {
    // Stored before it is applied and announced, because listeners read the value back through
    // `Load`.
    _preferences.SetInt(Key(type), value);
    _preferences.Save();
    Apply(type, value);
    if (type == QUALITY) ReapplyGranular();
    Changed.Raise();
}

void GameGraphicsSettings::Apply(std::string_view type, int value) {
    if (type == QUALITY) ApplyQuality(value);
    if (type == TEXTURE_QUALITY) _renderer.textureMipLimit = value;
    if (type == VSYNC) _renderer.vSyncCount = value;
    if (type == FRAME_RATE_CAP) _renderer.targetFrameRate = value;
}

void GameGraphicsSettings::ApplyQuality(int menuValue) {
    // A number that is no tier leaves the current level alone.
    if (const auto tier = Rules::TryParseMenuValue(menuValue)) {
        _renderer.SetQualityLevel(Rules::FindLevelIndex(*tier, _renderer.QualityNames()));
    }
}

void GameGraphicsSettings::ApplyIfSaved(std::string_view type) {
    // Without a saved choice the quality level's own value stays in force.
    if (_preferences.HasKey(Key(type))) Apply(type, Load(type));
}

void GameGraphicsSettings::ReapplyGranular() {
    ApplyIfSaved(TEXTURE_QUALITY);
    // Applied even when nothing is saved, since desktop has its own default. That default may read
    // the level's count, so the level must already be selected.
    Apply(VSYNC, Load(VSYNC));
}

void GameGraphicsSettings::ApplyFrameRateCap() {
    Apply(FRAME_RATE_CAP, Load(FRAME_RATE_CAP));
}

void GameGraphicsSettings::ApplyAllSaved() {
    // Resolves the tier instead of calling `Load`, so an invalid saved number becomes the device's
    // default.
    ApplyQuality(static_cast<int>(Rules::ResolveTier(_preferences.HasKey(QUALITY_PREFS_KEY),
                                                     _preferences.GetInt(QUALITY_PREFS_KEY), _platform.systemMemoryMb,
                                                     IsDesktopBuild())));
    ReapplyGranular();
    ApplyFrameRateCap();
}

int GameGraphicsSettings::Default(std::string_view type) const {
    if (type == QUALITY) return static_cast<int>(Rules::PickDefaultTier(_platform.systemMemoryMb, IsDesktopBuild()));
    if (type == TEXTURE_QUALITY) return _renderer.textureMipLimit;
    if (type == VSYNC) return Rules::DefaultVSyncCount(IsDesktopBuild(), _renderer.Quality().vSyncCount);
    if (type == FRAME_RATE_CAP) return DEFAULT_FRAME_RATE_CAP;
    return type == FX_DENSITY || type == POST_PROCESSING ? 1 : 0;
}

}
