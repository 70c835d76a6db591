#pragma once

#include <deque>

#include "game/data/battle_pass/battle_pass_config.h"
#include "game/data/catalog/boost_base.h"
#include "game/data/catalog/game_case_data_config.h"
#include "game/data/catalog/game_menu_info.h"
#include "game/data/missions/task_info.h"
#include "game/data/wheel/wheel_config.h"

namespace Engine {
class Assets;
}

namespace Orvandel {

// One tab of the games menu.
struct MapGameInfo {
    std::string nameGame;
    std::string description;
    std::vector<const GameMenuInfo*> gameMenu;
};

// Everything that assets/content says about the collection, the maps and the progression. Its parts point at each
// other and at the assets, so it is never copied and the assets must outlive it.
struct GameContent {
    GameContent() = default;
    GameContent(const GameContent&) = delete;
    GameContent& operator=(const GameContent&) = delete;

    GameCaseDataConfig catalog;
    std::vector<MapGameInfo> games;
    std::vector<const Engine::Sprite*> avatars;
    BattlePassConfig battlePass;
    TaskConfig missions;
    std::vector<std::string> quotes;  // never empty
    WheelConfig wheel;

    // What the above point at. A deque keeps its elements in place as it grows.
    std::vector<std::unique_ptr<BoostBase>> boosts;
    std::deque<ItemInfo> items;
    std::deque<CasesData> cases;
    std::deque<BoxData> boxes;
    std::deque<GameMenuInfo> maps;
    std::deque<RewardItem> rewards;
};

// Throws Engine::ContentError, which names the file, line and key at fault.
std::unique_ptr<GameContent> LoadGameContent(Engine::Assets& assets, const BoostFactory& makeBoost = MakeInertBoost);

}
