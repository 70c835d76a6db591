/*
 * Plays the route from start-up to the menu, into a map, through a replay and back to the menu,
 * and compares what the loading bar showed on each leg with a fixed list. A subscription made
 * before the test steps the driver feeds Note, which condenses the bar's changes into text lines.
 * TakeLoad steps the game until the load is over and hands those lines out, leaving the list empty
 * for the next leg. It must therefore be called once after each request, or two legs run together.
 */
#include <gmock/gmock.h>

#include "driver/game_driver.h"
#include "game/app/loading/loading_screen_service.h"
#include "game/app/loading/scene_flow_service.h"
#include "game/app/session/game_session_service.h"
#include "game/data/game_content.h"
#include "game/match/exit/match_exit_flow.h"
#include "support/temp_folder.h"

namespace Orvandel {
namespace {

using Games::Match::MatchExitFlow;
using Games::Match::MatchExitTarget;
using Loading::LoadingScreenService;
using testing::ElementsAre;

// The whole game, from its first frame, watched through its loading bar.
class Journey : public testing::Test {
protected:
    static constexpr double LOAD_PATIENCE = 10;  // well short of the overlay's own time limit
    static constexpr float NO_AD = 1;

    Journey() {
        _barChanged = Loading().OnLoadingStateChangedEvent.Subscribe([this](Engine::Sender sender) { Note(sender); });
    }

    template <class Service>
    Service& Get() {
        // Services from the persistent scene outlive a change of map, whereas the exit flow below
        // belongs to the active scene and has to be resolved anew after each load.
        return driver.GetWorld().PersistentScene().GetContainer().Resolve<Service>();
    }
    LoadingScreenService& Loading() { return Get<LoadingScreenService>(); }
    MatchExitFlow& MapExit() { return driver.GetWorld().ActiveScene().GetContainer().Resolve<MatchExitFlow>(); }

    // Each caption with the progress it reached, and who hid the overlay.
    std::vector<std::string> TakeLoad() {
        // Both conditions are needed, since the overlay may stay up after the scene flow has
        // finished, and the last line expected is the one that tells who hid it.
        for (double waited = 0; Get<Loading::SceneFlowService>().IsLoading() || Loading().IsVisible();) {
            // An ASSERT cannot be used in a function that returns a value, so the failure is
            // recorded and the next line leaves the loop. The caller still gets the lines seen so
            // far.
            if (waited > LOAD_PATIENCE) ADD_FAILURE() << "the load did not finish";
            if (waited > LOAD_PATIENCE) break;
            driver.Step();
            waited += Tools::GameDriver::FRAME_SECONDS;
        }
        // Recording goes on for two more seconds, so an overlay that came back or was hidden twice
        // would show up in this leg's list.
        driver.Wait(2);
        return std::exchange(_seen, {});
    }

    void Note(Engine::Sender sender) {
        const LoadingScreenService& loading = Loading();
        if (!loading.IsVisible()) return _seen.push_back("hidden by " + sender.TypeName());
        // Progress under an unchanged caption replaces the previous line, so just the last value
        // is kept. A caption that returns after another one gets a new line, as "Загрузка карты"
        // does with 0.30 and 0.70 on the replay.
        if (!_seen.empty() && _seen.back().starts_with(loading.StepLabel() + " ")) _seen.pop_back();
        _seen.push_back(fmt::format("{} {:.2f}", loading.StepLabel(), loading.Progress()));
    }

    Testing::TempFolder saves;
    // Declared after the folder it writes to and before the subscription, so on destruction the
    // subscription goes first, then the game, then its files.
    Tools::GameDriver driver{{.application = {.dataFolder = saves.Path()}}};

private:
    std::vector<std::string> _seen;
    Engine::Subscription _barChanged;
};

TEST_F(Journey, TheLoadingBarNamesEveryStepFromTheFirstFrameIntoAMapAndBack) {
    // After the first caption the seven steps share the stretch from 0.40 to 0.95 evenly, 0.55 / 7
    // or about 0.079 each. Adding or removing a step therefore shifts the numbers of the others.
    EXPECT_THAT(TakeLoad(),
                ElementsAre("Загрузка меню 0.40", "Аватары 0.48", "Баланс 0.56", "Инвентарь и сохранения 0.64",
                            "Маркет 0.71", "Профиль 0.79", "Батл-пасс 0.87", "Задания 0.95", "hidden by Bootstrap"));

    const GameMenuInfo& map = Get<GameContent>().maps.front();
    // The selection is made before the load is requested, and it is what the return to the menu
    // has to clear again.
    ASSERT_TRUE(Get<Session::GameSessionService>().TrySetSelection(this, &map, {}));
    ASSERT_TRUE(Get<Loading::SceneFlowService>().TryLoadMap(this, &map));
    EXPECT_THAT(TakeLoad(), ElementsAre("Загрузка карты 0.70", "Подготовка режима 0.80", "Некстботы на местах 0.90",
                                        "hidden by MatchDirector"));

    // A replay loads the same map from scratch, so it passes through the memory release that the
    // first entry from the menu did not show.
    ASSERT_TRUE(MapExit().TryExit(this, MatchExitTarget::Again, NO_AD));
    EXPECT_THAT(TakeLoad(),
                ElementsAre("Загрузка карты 0.30", "Освобождение памяти 0.40", "Загрузка карты 0.70",
                            "Подготовка режима 0.80", "Некстботы на местах 0.90", "hidden by MatchDirector"));
    EXPECT_EQ(driver.GetWorld().ActiveScene().Name(), map.NameScene());

    ASSERT_TRUE(MapExit().TryExit(this, MatchExitTarget::Menu, NO_AD));
    EXPECT_THAT(TakeLoad(), ElementsAre("Возвращение в меню 0.30", "Освобождение памяти 0.40", "Готово 1.00",
                                        "hidden by PersistentMenuPresenter"));
    EXPECT_EQ(driver.GetWorld().ActiveScene().Name(), Loading::SceneFlowService::MENU_SHELL_SCENE);
    EXPECT_FALSE(Get<Session::GameSessionService>().HasSelectedMap());
    // One line for the whole journey means that coming back to the menu did not run the start-up
    // again.
    EXPECT_EQ(driver.GetLog().Count("[Bootstrap] Меню готово"), 1);
    EXPECT_EQ(driver.GetLog().Count(Engine::Log::Level::Error) + driver.GetLog().Count(Engine::Log::Level::Exception),
              0);
}

}
}
