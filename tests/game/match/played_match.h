#pragma once

#include "driver/game_driver.h"
#include "game/data/catalog/game_menu_info.h"
#include "game/match/core/match_director.h"
#include "game/player/health/player_controller_manager.h"
#include "support/temp_folder.h"

namespace Testing {

// The whole game, from its menu into a map that the test chooses.
class PlayedMatch {
public:
    static constexpr int COMMON_BOT = 101;

    explicit PlayedMatch(Engine::RuntimePlatform platform = Engine::RuntimePlatform::LinuxPlayer);

    // Ends on the start screen. Without bots, nothing ends the match but the test.
    void Open(Orvandel::GameMode mode, const std::vector<int>& botIds = {}, const std::string& scene = "Arena");
    // Presses the start button, and ends in the first frame of play.
    void Start();
    void Equip(int itemId);
    void Tap(Engine::Key key);
    void FinishLoading();

    Engine::Scene& GetScene() { return driver.GetWorld().ActiveScene(); }
    template <class T>
    T& Get() {
        return GetScene().GetContainer().Resolve<T>();
    }
    Orvandel::Games::Match::MatchDirector& Director() { return Get<Orvandel::Games::Match::MatchDirector>(); }
    Orvandel::PlayerControllerManager& Player() { return Get<Orvandel::PlayerControllerManager>(); }

private:
    TempFolder _saves;
    std::optional<Orvandel::GameMenuInfo> _map;

public:
    Orvandel::Tools::GameDriver driver;
};

}
