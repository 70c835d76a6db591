/*
 * Drives a booted game through loading a map, replaying it and going back to the menu, and checks
 * the progress overlay that covers those moves. The fixture registers its scenes and boots in its
 * constructor; tests then make requests and run game time with Wait or Step, because loads and
 * fades take later frames. Results are read from the list of built scenes, the flow's target, the
 * texts on screen and the log. The last tests do without the fixture and check the bar's
 * arithmetic, a failed start and the routine guard.
 */
#include <gmock/gmock.h>

#include <tuple>
#include <utility>

#include "game/app/bare_game.h"
#include "game/app/loading/guarded_routine.h"
#include "game/app/loading/loading_screen_presenter.h"
#include "game/app/session/game_session_service.h"
#include "game/data/catalog/game_menu_info.h"

namespace Orvandel::Loading {
namespace {

using testing::ElementsAre;

class SceneFlow : public testing::Test {
protected:
    SceneFlow() {
        for (const char* name : {"Yard", "MenuShell"}) {
            game.GetWorld().RegisterScene(name, {[this](Engine::Scene& scene) { built.push_back(scene.Name()); }});
        }
        // The builder throws, so a load of this scene is accepted and fails later, unlike a name
        // that was not registered, which is refused at once.
        game.GetWorld().RegisterScene("Broken", {[](Engine::Scene&) { throw std::runtime_error("no floor"); }});
        game.Boot();
    }

    // The flow leaves the overlay up once the map is built, so this hides it and waits until it
    // has run out. A failed ASSERT here ends only this helper, not the test that called it.
    void EnterYard() {
        session.TrySetSelection(this, &yard, {});
        ASSERT_TRUE(flow.TryLoadMap(this, &yard));
        game.Wait(0.5);
        loading.Hide(this);
        game.Wait(1);
    }

    // Takes the first text that ends in a percent sign; stoi stops at the sign, so "70%" gives 70.
    // With no such text the result is -1, which tests read as an overlay that is gone.
    int ShownPercent() {
        for (const Engine::UiSighting& seen : Engine::InspectUi(game.GetWorld())) {
            if (seen.text.ends_with('%')) return std::stoi(seen.text);
        }
        return -1;
    }

    const GameMenuInfo yard{{.nameMap = "Пустырь", .nameGame = "Салки", .nameScene = "Yard"}};
    const GameMenuInfo broken{{.nameScene = "Broken"}};
    // Declared before game, so it outlives the scene builders in game that write to it.
    std::vector<std::string> built;
    Testing::BareGame game;
    SceneFlowService& flow = game.Get<SceneFlowService>();
    LoadingScreenService& loading = game.Get<LoadingScreenService>();
    Session::GameSessionService& session = game.Get<Session::GameSessionService>();
};
using LoadingOverlay = SceneFlow;

TEST_F(SceneFlow, AMapLoadsBehindItsCardAndClosesTheMenu) {
    ASSERT_EQ(flow.Target(), SceneFlowTarget::Menu);
    ASSERT_TRUE(flow.TryLoadMap(this, &yard));
    EXPECT_FALSE(game.menu->IsActive());
    // While the first load runs, both a second map and the menu are refused.
    EXPECT_FALSE(flow.TryLoadMap(this, &yard));
    EXPECT_FALSE(flow.TryLoadMenu(this));

    game.Wait(1);
    EXPECT_THAT(built, ElementsAre("Yard"));
    EXPECT_FALSE(flow.IsLoading());
    EXPECT_TRUE(game.IsVisible("Пустырь") && game.IsVisible("Салки") && game.IsVisible("Загрузка карты"));
    // The load is over, yet the card stays at 70: the flow does not hide the overlay by itself.
    EXPECT_EQ(ShownPercent(), 70);
}

TEST_F(SceneFlow, AReplayPassesThroughTheShellAndUnfreezesTime) {
    // Nothing has been played yet, so there is no map to reload.
    EXPECT_FALSE(flow.TryReloadMap(this));
    EnterYard();
    game.GetWorld().GetClock().SetTimeScale(0);

    ASSERT_TRUE(flow.TryReloadMap(this));
    // Time runs again as soon as the request is accepted, before any frame has passed.
    EXPECT_EQ(game.GetWorld().GetClock().TimeScale(), 1);
    game.Wait(1);
    EXPECT_THAT(built, ElementsAre("Yard", "MenuShell", "Yard"));
    EXPECT_EQ(session.SelectedMap(), &yard);
    EXPECT_FALSE(game.menu->IsActive());
}

TEST_F(SceneFlow, TheMenuIsBuiltAgainOnlyIfItDidNotSurviveTheMatch) {
    EnterYard();
    ASSERT_TRUE(flow.TryLoadMenu(this));
    // The selection is dropped at once, not when the menu appears, so the second EnterYard has to
    // select the map again.
    EXPECT_FALSE(session.HasSelectedMap());
    game.Wait(1.5);
    // The menu from Boot outlived the match, so a bare shell scene is enough and the build count
    // stays at 1. Once the menu's root is destroyed, the same request goes to the full Menu target
    // and builds a second one.
    EXPECT_EQ(flow.Target(), SceneFlowTarget::MenuShell);
    EXPECT_EQ(game.menuBuilds, 1);
    EXPECT_TRUE(game.menu->IsActive());
    EXPECT_EQ(ShownPercent(), -1);

    EnterYard();
    game.menu->Root().Destroy();
    game.Step();
    ASSERT_TRUE(flow.TryLoadMenu(this));
    game.Wait(1.5);
    EXPECT_EQ(flow.Target(), SceneFlowTarget::Menu);
    EXPECT_EQ(game.menuBuilds, 2);
}

TEST_F(SceneFlow, AMapThatFailsToLoadLeavesThePlayerInTheMenu) {
    // From the booted menu a failed load stays at Menu; out of a running match it falls back to
    // MenuShell instead of returning to Yard. Each failure logs its own line, hence the count of
    // 2.
    for (const SceneFlowTarget reached : {SceneFlowTarget::Menu, SceneFlowTarget::MenuShell}) {
        if (reached == SceneFlowTarget::MenuShell) EnterYard();
        ASSERT_TRUE(flow.TryLoadMap(this, &broken));
        game.Wait(0.5);
        EXPECT_EQ(flow.Target(), reached);
        EXPECT_FALSE(flow.IsLoading() || loading.IsVisible());
        EXPECT_TRUE(game.menu->IsActive());
    }
    EXPECT_EQ(game.GetLog().Count("«Broken» не загрузилась"), 2);
}

TEST_F(SceneFlow, RefusesAMapWithoutASceneAndChangesNothing) {
    const GameMenuInfo unnamed{{.nameScene = ""}}, unknown{{.nameScene = "Moon"}};
    // The || chain goes on only while each call returns false, so all three are really tried.
    // Between them they log a single error.
    EXPECT_FALSE(flow.TryLoadMap(this, nullptr) || flow.TryLoadMap(this, &unnamed) || flow.TryLoadMap(this, &unknown));
    EXPECT_EQ(game.GetLog().Count(Engine::Log::Level::Error), 1);
    EXPECT_TRUE(game.GetLog().Contains("«Moon» нет в Build Settings"));
    EXPECT_FALSE(loading.IsVisible());
    EXPECT_TRUE(game.menu->IsActive());
}

TEST_F(SceneFlow, TheSessionDropsMissingBotsAndKeepsItsSelectionWhenGivenNoMap) {
    // The list holds one null bot: the selection is accepted and the bot left out. A null map is
    // refused, and the earlier selection stays.
    EXPECT_TRUE(session.TrySetSelection(this, &yard, {nullptr}));
    EXPECT_TRUE(session.SelectedBots().empty());
    EXPECT_FALSE(session.TrySetSelection(this, nullptr, {}));
    EXPECT_EQ(session.SelectedMap(), &yard);
}

TEST_F(LoadingOverlay, ProgressNeverGoesBack) {
    EXPECT_FALSE(loading.TryReport(this, 0.5f, "hidden"));
    loading.Show(this, "start", LoadingContext::None());
    int events = 0;
    const auto counting = loading.OnLoadingStateChangedEvent.Subscribe([&](Engine::Sender) { ++events; });

    // Each row continues from the state left by the one before, and events is a running total.
    // -0.2 is clamped to 0 and changes nothing; 0.5 after 0.6 is dropped together with its label;
    // an equal 0.6 still brings in a new label; NAN is ignored; 1.7 is clamped to 1, and its empty
    // label keeps "c". TryReport returns true even for a report it ignores, and false only while
    // the overlay is hidden.
    const struct {
        float report;
        const char* label;
        float progress;
        const char* shown;
        int events;
    } steps[] = {{-0.2f, "", 0, "start", 0}, {0.6f, "a", 0.6f, "a", 1}, {0.5f, "b", 0.6f, "a", 1},
                 {0.6f, "c", 0.6f, "c", 2},  {NAN, "d", 0.6f, "c", 2},  {1.7f, "", 1, "c", 3}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.report);
        EXPECT_TRUE(loading.TryReport(this, step.report, step.label));
        EXPECT_EQ(loading.Progress(), step.progress);
        EXPECT_EQ(loading.StepLabel(), step.shown);
        EXPECT_EQ(events, step.events);
    }
}

TEST_F(LoadingOverlay, RunsToAHundredBeforeItFadesEvenWhileTimeIsFrozen) {
    game.GetWorld().GetClock().SetTimeScale(0);
    loading.Show(this, "start", LoadingContext::None());
    loading.Hide(this);
    game.Step();
    EXPECT_TRUE(game.IsVisible("Готово"));

    std::vector<int> percents;
    // One sample a frame until the percent is gone. The limit of 100 samples ends the loop if the
    // overlay gets stuck, and the last check then fails.
    for (; ShownPercent() >= 0 && percents.size() < 100; game.Step()) percents.push_back(ShownPercent());
    EXPECT_TRUE(std::ranges::is_sorted(percents));
    EXPECT_LT(percents.front(), 10);
    EXPECT_EQ(percents.back(), 100);
    EXPECT_EQ(ShownPercent(), -1);
}

TEST_F(LoadingOverlay, ANewLoadDuringTheFadeStartsFromEmptyAndStaysUp) {
    loading.Show(this, "first", LoadingContext::None());
    loading.Hide(this);
    game.UntilVisible("100%");
    // Moves past the frame that shows 100% and into the fade, where the new Show must cancel the
    // hiding and reset the bar.
    game.Wait(0.1);
    loading.Show(this, "second", LoadingContext::None());
    game.Wait(1);
    EXPECT_EQ(ShownPercent(), 0);
    EXPECT_TRUE(game.IsVisible("second"));
}

TEST_F(LoadingOverlay, HidesItselfTwentySecondsAfterTheLatestShow) {
    loading.Show(this, "first", LoadingContext::None());
    loading.TryReport(this, 0.5f, "");
    game.Wait(15);
    loading.Show(this, "second", LoadingContext::None());
    // This is 34.9 seconds after the first Show but only 19.9 after the second, so the overlay
    // stays up only if the second Show restarted the countdown. Unlike a Show during the fade, it
    // keeps the progress of 0.5.
    game.Wait(19.9);
    EXPECT_TRUE(loading.IsVisible());
    EXPECT_EQ(loading.Progress(), 0.5f);
    game.Wait(1);
    EXPECT_FALSE(loading.IsVisible());
    EXPECT_EQ(game.GetLog().Count("fail-open"), 1);
}

TEST(LoadingBar, RoundsHalvesToEvenAndSplitsTheMenuStartUpEvenly) {
    // These fractions are exact in binary, so the halves are real ties: 12.5 goes to 12, 37.5 to
    // 38 and 62.5 to 62. Values outside 0 to 1 are clamped.
    const std::pair<float, int> percents[] = {{0.125f, 12}, {0.375f, 38}, {0.625f, 62}, {2, 100}, {-1, 0}};
    for (const auto& [drawn, percent] : percents) EXPECT_EQ(LoadingBarMath::ToPercent(drawn), percent) << drawn;

    // Progress runs from 0.4 to 0.95 in equal parts: 4 of 7 gives 0.4 + 0.55 * 4 / 7 = 0.71429.
    // Too many done steps, or a total of zero, count as finished.
    const std::tuple<float, int, float> menu[] = {{0, 7, 0.4f},  {1, 7, 0.47857f}, {4, 7, 0.71429f},
                                                  {7, 7, 0.95f}, {9, 7, 0.95f},    {0, 0, 0.95f}};
    for (const auto& [done, total, progress] : menu) {
        EXPECT_NEAR(LoadingSteps::MenuInitProgress(done, total), progress, 1e-5f) << done << "/" << total;
    }
    EXPECT_FLOAT_EQ(LoadingSteps::MapSegment(1.5f, 0.4f, 0.7f), 0.7f);
    EXPECT_FLOAT_EQ(LoadingSteps::NormalizeSceneProgress(0.45f), 0.5f);

    // Far behind it hurries, close by it takes no less than its least speed, and it never passes the target.
    EXPECT_FLOAT_EQ(LoadingBarMath::Step(0, 1, 0.1f), 0.3f);
    EXPECT_FLOAT_EQ(LoadingBarMath::Step(0.9f, 1, 0.05f), 0.975f);
    // The first step covers 0.3 in 0.1, a speed of 3; the second covers 0.075 in 0.05, the least
    // speed of 1.5. Here that speed would add 0.15, so the result is cut at the target. In the
    // next line the target lies behind, and the bar stays where it is.
    EXPECT_FLOAT_EQ(LoadingBarMath::Step(0.99f, 1, 0.1f), 1);
    EXPECT_FLOAT_EQ(LoadingBarMath::Step(0.8f, 0.5f, 0.1f), 0.8f);
}

TEST(StartUp, GivesUpWhenTheFirstSceneFailsToLoad) {
    Testing::BareGame game;
    // The exception does not leave Boot; it ends up in the platform's failure, together with a
    // request to quit.
    game.Boot([](Widget) { throw std::runtime_error("a damaged picture"); });
    EXPECT_TRUE(game.Get<Engine::Platform>().isQuitRequested);
    EXPECT_TRUE(game.Get<Engine::Platform>().failure);
}

TEST(GuardedRoutine, HandsAnExceptionOverInsteadOfThrowingIt) {
    const auto failing = []() -> Engine::Routine {
        co_await Engine::NextFrame{};
        throw std::runtime_error("no stock");
    };
    std::string caught;
    Engine::Routine routine = GuardedRoutine::Wrap(failing(), [&](const std::exception& e) { caught = e.what(); });
    // The first step stops at NextFrame and reports more to do. The second runs into the throw,
    // which the guard passes to the callback, and the routine then counts as finished.
    EXPECT_TRUE(routine.Step());
    EXPECT_FALSE(routine.Step());
    EXPECT_EQ(caught, "no stock");
}

}
}
