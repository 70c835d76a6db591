#pragma once

#include <algorithm>
#include <span>
#include <string>

#include "game/data/catalog/game_menu_info.h"

namespace Orvandel::BattlePass::TaskMapRules {

// A mission saved without its scene counts on any map that a template names, so that it can still be completed.
inline bool IsForMap(std::string_view taskMapScene, std::string_view playedMapScene,
                     std::span<const std::string> configMapScenes) {
    if (playedMapScene.empty()) return false;
    if (!taskMapScene.empty()) return taskMapScene == playedMapScene;
    return std::ranges::find(configMapScenes, playedMapScene) != configMapScenes.end();
}

// The three games share each map's scene, so a mission that names its map entry counts only for that game on that
// map, as its text says. One without a known entry falls back to the scene.
inline bool IsForMap(const GameMenuInfo* taskMap, std::string_view taskMapScene, const GameMenuInfo& playedMap,
                     std::span<const std::string> configMapScenes) {
    if (playedMap.NameScene().empty()) return false;
    if (taskMap) return taskMap->Key() == playedMap.Key();
    return IsForMap(taskMapScene, playedMap.NameScene(), configMapScenes);
}

}
