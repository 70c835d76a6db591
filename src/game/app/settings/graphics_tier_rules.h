#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "engine/platform/platform.h"

namespace Orvandel::Rendering {

// The numbers are what the preferences store.
enum class GraphicsTier { Low = 1, Medium = 2, High = 3 };

namespace GraphicsTierRules {

inline constexpr std::string_view LOW_LEVEL_NAME = "Low";
inline constexpr std::string_view MEDIUM_LEVEL_NAME = "Medium";
inline constexpr std::string_view HIGH_LEVEL_NAME = "High";
inline constexpr int LOW_MEMORY_THRESHOLD_MB = 3072;
inline constexpr int DESKTOP_VSYNC_COUNT = 1;

std::optional<GraphicsTier> TryParseMenuValue(int menuValue);
std::string_view LevelName(GraphicsTier tier);
// -1 when the renderer has no such level.
int FindLevelIndex(GraphicsTier tier, std::span<const std::string_view> levelNames);
bool IsDesktopBuild(Engine::RuntimePlatform platform);
GraphicsTier PickDefaultTier(int systemMemoryMb, bool isDesktopBuild);
int DefaultVSyncCount(bool isDesktopBuild, int levelVSyncCount);
// The saved tier if it is one, else the device's default.
GraphicsTier ResolveTier(bool hasSaved, int savedMenuValue, int systemMemoryMb, bool isDesktopBuild);

}

}
