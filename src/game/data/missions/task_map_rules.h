#pragma once

#include <algorithm>
#include <span>
#include <string>

namespace Orvandel::BattlePass::TaskMapRules {

// A mission saved without its scene counts on any map that a template names, so that it can still be completed.
inline bool IsForMap(std::string_view taskMapScene, std::string_view playedMapScene,
                     std::span<const std::string> configMapScenes) {
    if (playedMapScene.empty()) return false;
    if (!taskMapScene.empty()) return taskMapScene == playedMapScene;
    return std::ranges::find(configMapScenes, playedMapScene) != configMapScenes.end();
}

}
