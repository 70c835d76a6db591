#pragma once

#include <string_view>

#include "engine/core/event.h"

namespace Engine {
class GraphicsSettings;
class Preferences;
struct Platform;
}

namespace Orvandel {

// The graphics preferences: integers, each addressed by its setting type.
class GameGraphicsSettings {
public:
    static constexpr std::string_view QUALITY = "Quality";
    static constexpr std::string_view TEXTURE_QUALITY = "TextureQuality";
    static constexpr std::string_view VSYNC = "VSync";
    static constexpr std::string_view FRAME_RATE_CAP = "FrameRateCap";
    static constexpr std::string_view FPS_COUNTER = "FPSCounter";
    // These two are kept, but change nothing.
    static constexpr std::string_view FX_DENSITY = "FXDensity";
    static constexpr std::string_view POST_PROCESSING = "PostProcessing";

    static constexpr std::string_view QUALITY_PREFS_KEY = "QualitySettings";
    static constexpr int DEFAULT_FRAME_RATE_CAP = 60;

    GameGraphicsSettings(Engine::Preferences& preferences, const Engine::Platform& platform,
                         Engine::GraphicsSettings& renderer)
        : _preferences(preferences), _platform(platform), _renderer(renderer) {}

    // After every Set. One setting can move another: a quality level brings its own texture quality.
    Engine::Event<> Changed;

    static std::string_view Key(std::string_view type) { return type == QUALITY ? QUALITY_PREFS_KEY : type; }
    bool IsDesktopBuild() const;

    // The saved value, else the device's default.
    int Load(std::string_view type) const;
    // Stores, flushes and applies.
    void Set(std::string_view type, int value);

    // None of these write to the store.
    void Apply(std::string_view type, int value);
    void ApplyQuality(int menuValue);
    void ApplyIfSaved(std::string_view type);
    // Puts the player's own choices back over those of a newly selected quality level.
    void ReapplyGranular();
    void ApplyFrameRateCap();
    void ApplyAllSaved();

private:
    int Default(std::string_view type) const;

    Engine::Preferences& _preferences;
    const Engine::Platform& _platform;
    Engine::GraphicsSettings& _renderer;
};

}
