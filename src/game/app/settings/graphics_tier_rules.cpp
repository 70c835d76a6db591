/*
 * Decides which quality tier a device gets and translates tiers between stored numbers, level
 * names and renderer indices, without keeping any state.
 */
#include "game/app/settings/graphics_tier_rules.h"

#include <algorithm>

namespace Orvandel::Rendering::GraphicsTierRules {

std::optional<GraphicsTier> TryParseMenuValue(int menuValue) {
    // The cast accepts any int, so the range check after it does the real work: 2 gives Medium,
    // while 0 and 4 give nothing.
    const auto tier = static_cast<GraphicsTier>(menuValue);
    if (tier < GraphicsTier::Low || tier > GraphicsTier::High) return std::nullopt;
    return tier;
}

std::string_view LevelName(GraphicsTier tier) {
    if (tier == GraphicsTier::Low) return LOW_LEVEL_NAME;
    return tier == GraphicsTier::High ? HIGH_LEVEL_NAME : MEDIUM_LEVEL_NAME;
}

int FindLevelIndex(GraphicsTier tier, std::span<const std::string_view> levelNames) {
    const auto found = std::ranges::find(levelNames, LevelName(tier));
    return found == levelNames.end() ? -1 : static_cast<int>(found - levelNames.begin());
}

bool IsDesktopBuild(Engine::RuntimePlatform platform) {
    using enum Engine::RuntimePlatform;
    return platform == LinuxPlayer || platform == WindowsPlayer || platform == MacPlayer;
}

GraphicsTier PickDefaultTier(int systemMemoryMb, bool isDesktopBuild) {
    if (isDesktopBuild) return GraphicsTier::High;
    // The threshold itself counts as low: 3072 MB gives Low, 3073 MB gives Medium.
    return systemMemoryMb <= LOW_MEMORY_THRESHOLD_MB ? GraphicsTier::Low : GraphicsTier::Medium;
}

int DefaultVSyncCount(bool isDesktopBuild, int levelVSyncCount) {
    return isDesktopBuild ? DESKTOP_VSYNC_COUNT : levelVSyncCount;
}

GraphicsTier ResolveTier(bool hasSaved, int savedMenuValue, int systemMemoryMb, bool isDesktopBuild) {
    const GraphicsTier fallback = PickDefaultTier(systemMemoryMb, isDesktopBuild);
    // A saved 5 is no tier, so a non-desktop device with 4096 MB falls back to Medium.
    return hasSaved ? TryParseMenuValue(savedMenuValue).value_or(fallback) : fallback;
}

}
