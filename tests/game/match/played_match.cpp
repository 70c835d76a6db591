/*
 * Drives the whole game for tests: it boots into the menu, puts a chosen map and its bots into the
 * session, loads the scene and presses the start button. Each stage steps frames until the game
 * reports the expected state, so the next call finds it settled.
 */
#include "game/match/played_match.h"

#include "game/app/loading/loading_screen_service.h"
#include "game/app/loading/scene_flow_service.h"
#include "game/app/session/game_session_service.h"
#include "game/data/catalog/game_case_data_config.h"
#include "game/data/inventory/inventory_manager.h"

namespace Testing {

using namespace Orvandel;

namespace {

constexpr int MAX_FRAMES = 600;

// Tests the condition before stepping, so a state already reached costs no frame. After 600
// fruitless steps it throws, which fails the test instead of hanging it.
template <class Condition>
void StepUntil(Tools::GameDriver& driver, const char* what, Condition isMet) {
    for (int frame = 0; !isMet(); ++frame) {
        if (frame == MAX_FRAMES) throw Tools::PlayFailure(fmt::format("waited in vain for {}", what));
        driver.Step();
    }
}

}

// The driver needs the path of the save folder, so the folder must stay declared before the driver
// in the class; members are built in that order and destroyed in reverse.
PlayedMatch::PlayedMatch(Engine::RuntimePlatform platform)
    : driver({.application = {.dataFolder = _saves.Path(), .platform = platform}}) {
    driver.Step();
    FinishLoading();
}

void PlayedMatch::Open(GameMode mode, const std::vector<int>& botIds, const std::string& scene) {
    ItemList bots;
    for (const int id : botIds) bots.push_back(std::make_shared<Item>(*Get<GameCaseDataConfig>().FindItem(id)));
    // Kept in a member because the session and the scene flow are handed its address. A second
    // Open replaces the map in place.
    _map.emplace(GameMenuInfo::Fields{.nameMap = "Полигон", .nameGame = "Проба", .gameMode = mode, .nameScene = scene});
    Get<Session::GameSessionService>().TrySetSelection(this, &*_map, bots);
    Get<Loading::SceneFlowService>().TryLoadMap(this, &*_map);
    FinishLoading();
}

void PlayedMatch::Start() {
    driver.Click("Старт");
    StepUntil(driver, "play", [this] { return Director().Phase() != Games::Match::MatchPhase::WarmUp; });
}

void PlayedMatch::Equip(int itemId) {
    const auto item = std::make_shared<Item>(*Get<GameCaseDataConfig>().FindItem(itemId));
    Get<InventoryManager>().TryAddItem(this, item);
    Get<InventoryManager>().TryEquippedItem(this, item);
}

void PlayedMatch::Tap(Engine::Key key) {
    driver.SetKey(key, true);
    driver.SetKey(key, false);
}

void PlayedMatch::FinishLoading() {
    StepUntil(driver, "the load", [this] {
        return !Get<Loading::SceneFlowService>().IsLoading() && !Get<Loading::LoadingScreenService>().IsVisible();
    });
    // The overlay fills its bar and fades.
    driver.Wait(2);
}

}
