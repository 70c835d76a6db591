/*
 * Holds the table of quality levels and applies a chosen one. The mip limit and sync count are
 * copied out of the level, so they can be changed on their own until the next valid choice
 * overwrites them.
 */
#include "engine/render/graphics_settings.h"

#include <array>

namespace Engine {
namespace {

constexpr std::array<std::string_view, 3> NAMES = {"Low", "Medium", "High"};
// Runs parallel to NAMES, since one index serves both.
constexpr std::array<QualityLevel, NAMES.size()> LEVELS = {{
    {.renderScale = 0.5f, .textureMipLimit = 1},
    {.renderScale = 1, .anisotropy = 2},
    {.renderScale = 1, .blendsMipLevels = true, .anisotropy = 8, .samples = 4, .vSyncCount = 1},
}};

}

GraphicsSettings::GraphicsSettings() {
    SetQualityLevel(static_cast<int>(LEVELS.size()) - 1);
}

std::span<const std::string_view> GraphicsSettings::QualityNames() {
    return NAMES;
}

const QualityLevel& GraphicsSettings::Quality() const {
    return LEVELS[_qualityIndex];
}

void GraphicsSettings::SetQualityLevel(int index) {
    if (index < 0 || index >= static_cast<int>(LEVELS.size())) {
        return;
    }
    _qualityIndex = index;
    textureMipLimit = Quality().textureMipLimit;
    vSyncCount = Quality().vSyncCount;
}

}
