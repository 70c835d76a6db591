/*
 * Plays a real match through the game driver, then times whole frames of the chase. The untimed
 * set-up starts the scene by its menu button, makes the player unkillable, holds W and fills the
 * fleet. Each benchmark iteration is then one driver step, and every leg ends with a turn and a
 * respawn that are part of the timing. The scene name and the number of bots come from the
 * registrations at the end.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "driver/game_driver.h"
#include "game/data/catalog/game_case_data_config.h"
#include "game/match/core/match_director.h"
#include "game/match/modes/game_mode_controller.h"
#include "game/match/nextbots/nextbot_chaser.h"
#include "game/match/nextbots/nextbot_fleet.h"
#include "game/player/health/player_controller_manager.h"

using namespace Orvandel;

namespace {

constexpr int FRAMES_IN_A_LEG = 240;

// A whole frame of the game but the drawing, while the player runs and bots chase him. The budget is 0.25 ms with 40.
// The bots are sent back to the spawn points every few seconds, because long paths are the dear ones.
void ChaseFrame(benchmark::State& state, const char* sceneName) {
    Engine::Log::SetConsoleOutput(false);
    // The process id keeps two benchmarks running side by side out of each other's saves.
    const auto saves = std::filesystem::temp_directory_path() / ("orvandel-bench-" + std::to_string(getpid()));
    {
        Tools::GameDriver driver({.application = {.dataFolder = saves}, .game = {.startScene = sceneName}});
        driver.UntilVisible("Старт");
        driver.Click("Старт");
        Engine::Scene& scene = driver.GetWorld().ActiveScene();
        Engine::Container& services = scene.GetContainer();
        // A player who died would end the chase, and the remaining frames would measure something
        // else.
        services.Resolve<PlayerControllerManager>().GrantInvulnerability(1e9f);
        driver.Wait(4);
        driver.SetKey(Engine::Key::W, true);

        auto& fleet = services.Resolve<Games::NextBots::NextbotFleet>();
        const SpawnPointList& points = scene.Find<Spawners>()->pointsSpawn;
        auto settings = *fleet.Settings();
        settings.MaxAlive = static_cast<int>(state.range(0));
        fleet.Configure(&settings);
        for (const ItemInfo* info : services.Resolve<GameCaseDataConfig>().AllItems) {
            for (int copy = 0; copy < 2; ++copy) {
                // The result is ignored: two copies of each catalog item are offered, and the
                // "bots" counter reports how many are alive at the end.
                fleet.TrySpawn(nullptr, std::make_shared<Item>(*info), fleet.PickSpawnPosition(points));
            }
        }

        int frame = 0;
        for (auto _ : state) {
            // The first leg ends on frame 240, so 6000 iterations hold 25 turns.
            if (++frame % FRAMES_IN_A_LEG == 0) {
                driver.MoveMouse({1100, 0});
                for (const auto& bot : fleet.Alive()) {
                    bot->Chaser->ResetForSpawn(fleet.PickSpawnPosition(points), bot->Chaser->Speed(),
                                               settings.RepathSeconds);
                }
            }
            driver.Step();
        }
        state.counters["bots"] = static_cast<double>(fleet.Alive().size());
        if (services.Resolve<Games::Match::MatchDirector>().Phase() != Games::Match::MatchPhase::Playing) {
            state.SkipWithError("the match ended");
        }
    }
    // The driver has gone with the block above, so the running game no longer uses the folder.
    std::filesystem::remove_all(saves);
}

BENCHMARK_CAPTURE(ChaseFrame, Offices, "Offices")->Arg(3)->Arg(40)->Iterations(6000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ChaseFrame, Courtyard, "Courtyard")->Arg(40)->Iterations(6000)->Unit(benchmark::kMillisecond);

}
