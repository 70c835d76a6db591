/*
 * Runs the startup sequence with stub steps, two of which fail, and checks that the remaining
 * steps still run, that progress is reported and that the menu opens. Each working stub records
 * the label and progress which the loading screen shows at that moment, so the recorded list
 * proves both order and values.
 */
#include "game/menu/startup/bootstrap.h"

#include <gtest/gtest.h>

#include "game/app/bare_game.h"
#include "game/data/profile/profile_system.h"

namespace Orvandel {
namespace {

// Fails only after a frame has passed, so the exception comes out of a running routine and not out
// of the call. The callback is taken by value because the coroutine must own it across the
// suspension.
Engine::Routine BrokenMarket(std::function<void(float)> onProgress) {
    onProgress(0.5f);
    co_await Engine::NextFrame{};
    throw std::runtime_error("no market");
}

TEST(Bootstrap, ReportsEveryStepAndOpensTheMenuThoughSomeFail) {
    Testing::BareGame game;
    auto& loading = game.Get<Loading::LoadingScreenService>();
    std::vector<std::string> seen;
    const auto note = [&] { seen.push_back(fmt::format("{} {:.3f}", loading.StepLabel(), loading.Progress())); };
    game.GetWorld().RegisterScene("Menu", {[&](Engine::Scene& scene) {
                                      auto& bootstrap = scene.CreateObject("Bootstrap").Add<Bootstrap>();
                                      bootstrap.initializeAvatars = bootstrap.loadBalance = note;
                                      bootstrap.initializeBattlePass = bootstrap.initializeMissions = note;
                                      bootstrap.initializeInventory = [] { throw std::runtime_error("no inventory"); };
                                      bootstrap.initializeMarket = [&](int,
                                                                       const std::function<void(float)>& onProgress) {
                                          return BrokenMarket([&, onProgress](float share) {
                                              // Passes the share on before noting, so the note
                                              // sees the updated bar.
                                              onProgress(share);
                                              note();
                                          });
                                      };
                                  }});
    game.UntilLogged("[Bootstrap] Меню готово", 1);

    // A step is worth about 0.0786. The market starts three steps after 0.400, at 0.636, and its
    // half share adds 0.039, which gives 0.675. The inventory step throws before it can note
    // anything, so it is absent.
    EXPECT_EQ(seen, (std::vector<std::string>{"Аватары 0.400", "Баланс 0.479", "Маркет 0.675", "Батл-пасс 0.793",
                                              "Задания 0.871"}));
    EXPECT_EQ(game.GetLog().Count(Engine::Log::Level::Exception), 2);
    EXPECT_FALSE(loading.IsVisible());
    EXPECT_FALSE(game.GetWorld().ActiveScene().Find<Bootstrap>());
}

}
}
