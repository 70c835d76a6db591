/*
 * Plays real matches and scrolls the inventory to measure frame times, loading times and
 * allocations. For each map, MeasureMatches loads a match, lets a Chase keep up a steady load of
 * bots, and has Play time the frames at high quality, at low quality and with an undrawn crowd. It
 * keeps the worst of each figure, so the results may come from different maps. Anything that would
 * spoil a measurement, such as a match that ends early, throws PlayFailure.
 */
#include <algorithm>
#include <numeric>

#include "bench/measures.h"
#include "engine/render/graphics_settings.h"
#include "game/app/settings/controls_settings_service.h"
#include "game/data/game_content.h"
#include "game/match/core/match_director.h"
#include "game/match/modes/game_mode_controller.h"
#include "game/match/nextbots/nextbot_chaser.h"
#include "game/match/nextbots/nextbot_fleet.h"
#include "game/player/health/player_controller_manager.h"
#include "soak/errands.h"
#include "support/allocation_counter.h"

namespace Orvandel::Bench {
namespace {

using namespace Engine;
using Tools::GameDriver;
using Tools::PlayFailure;

constexpr int ROYALE_TAB = 2;
constexpr int LOW = 0, HIGH = 2;
constexpr int CHASERS = 4, ROYALE_BOTS = 15, CROWD_BOTS = 40;
// Both are whole numbers of legs: 2 for the drawn frames and 20 for the crowd.
constexpr int DRAWN_FRAMES = 240, CROWD_FRAMES = 2400;
constexpr int FRAMES_IN_A_LEG = 120, FRAMES_IN_A_PULL = 20;
constexpr float TURN_PER_FRAME = 15;

void StepAndDraw(GameDriver& game) {
    game.Step();
    Soak::Draw(game);
}

// A player who cannot die runs in a curve and fires, while a steady number of bots chase him.
class Chase {
public:
    explicit Chase(GameDriver& game)
        : _game(game),
          _services(game.GetWorld().ActiveScene().GetContainer()),
          _fleet(_services.Resolve<Games::NextBots::NextbotFleet>()),
          _points(game.GetWorld().ActiveScene().Find<Spawners>()->pointsSpawn),
          _usualSettings(_fleet.Settings()),
          _settings(*_usualSettings) {
        // Only the looks of the match's own bots are loaded ahead.
        for (const auto& bot : _fleet.Alive()) _looks.push_back(bot->Item);
        // The looks come from bots that are alive, so a Chase can be made only once a wave is
        // there.
        if (_looks.empty()) throw PlayFailure("no wave has come");
        _fleet.Configure(&_settings);
        _services.Resolve<PlayerControllerManager>().GrantInvulnerability(1e9f);
        // Leaves the trigger to Step alone.
        _services.Resolve<Settings::ControlsSettingsService>().TrySetAutoFire(this, false);
        game.SetKey(Key::W, true);
    }

    // The fleet was given a pointer to a member of this object, so it must get its usual settings
    // back before that member is gone.
    ~Chase() { _fleet.Configure(_usualSettings); }

    // The bots go back to the spawn points, because long paths are the dear ones.
    void BeginLeg(int bots) {
        if (_services.Resolve<Games::Match::MatchDirector>().Phase() != Games::Match::MatchPhase::Playing) {
            throw PlayFailure("the match ended:\n" + _game.Dump());
        }
        // The fleet was configured with these very settings, so the new limit must be in place
        // before the bots are added below.
        _settings.MaxAlive = bots;
        for (const auto& bot : _fleet.Alive()) {
            bot->Chaser->ResetForSpawn(_fleet.PickSpawnPosition(_points), bot->Chaser->Speed(),
                                       _settings.RepathSeconds);
        }
        // Only adds bots and never removes them, so the runs should go from few to many. The looks
        // are used in turn: with 4 looks, the sixth bot takes the second.
        while (std::ssize(_fleet.Alive()) < bots) {
            const ItemPtr& look = _looks[_fleet.Alive().size() % _looks.size()];
            if (!_fleet.TrySpawn(nullptr, look, _fleet.PickSpawnPosition(_points))) throw PlayFailure("no bot spawns");
        }
    }

    // Takes one frame. The trigger is pulled anew, as a pistol needs it.
    void Step(int frame) {
        Input& input = _game.GetWorld().Get<Input>();
        // The button goes up on frames 0, 20, 40 and down on 1, 21, 41, which makes one pull every
        // 20 frames. It is queued before the motion below, whose sending takes the frame.
        if (frame % FRAMES_IN_A_PULL <= 1) input.Push(KeyEvent{Key::MouseLeft, frame % FRAMES_IN_A_PULL == 1});
        _game.Send(MouseMotionEvent{{TURN_PER_FRAME, 0}});
    }

private:
    GameDriver& _game;
    Container& _services;
    Games::NextBots::NextbotFleet& _fleet;
    const SpawnPointList& _points;
    // Declared before the copy below, which is initialized from it.
    const Games::NextBots::ChaseSettings* _usualSettings;
    Games::NextBots::ChaseSettings _settings;
    std::vector<ItemPtr> _looks;
};

struct Run {
    double Mean() const { return std::reduce(frameMs.begin(), frameMs.end()) / static_cast<double>(frameMs.size()); }
    // Needs sorted, non-empty times. For 2400 frames, rank 99 picks index 2399 * 99 / 100 = 2375,
    // and rank 100 the longest.
    double Percentile(std::size_t rank) const { return frameMs[(frameMs.size() - 1) * rank / 100]; }

    // Sorted.
    std::vector<double> frameMs;
    std::size_t allocations = 0;
};

Run Play(GameDriver& game, Chase& chase, int bots, int frames, bool draws) {
    Run run;
    // Room is made ahead, so that storing the times does not count as allocations of the game.
    run.frameMs.reserve(frames);
    for (int frame = 0; frame < frames; ++frame) {
        // Moving and spawning bots happens before the clock and the allocation count start.
        if (frame % FRAMES_IN_A_LEG == 0) chase.BeginLeg(bots);
        const std::size_t before = Testing::AllocationsSoFar();
        run.frameMs.push_back(MillisecondsOf([&] {
            chase.Step(frame);
            if (draws) Soak::Draw(game);
        }));
        run.allocations += Testing::AllocationsSoFar() - before;
    }
    std::ranges::sort(run.frameMs);
    return run;
}

Run PlayAt(GameDriver& game, Chase& chase, int quality) {
    game.GetWorld().Get<GraphicsSettings>().SetQualityLevel(quality);
    // Plays 20 frames and drops the result, so that the change of quality does not weigh on the
    // measured run.
    Play(game, chase, ROYALE_BOTS, FRAMES_IN_A_PULL, true);
    return Play(game, chase, ROYALE_BOTS, DRAWN_FRAMES, true);
}

bool IsWarmUpEntered(GameDriver& game) {
    const auto* director = game.GetWorld().ActiveScene().GetContainer().TryResolve<Games::Match::MatchDirector>();
    // There is no director to resolve until the match's scene is active, which counts as not
    // entered.
    return director && director->IsWarmUpEntered();
}

// Returns the milliseconds from the last click to the warm-up. Like the game's own loop, it draws every frame.
double LoadRoyale(GameDriver& game, std::size_t map) {
    // All the menu's pictures count towards the peak of memory.
    Soak::LetMenuTakeInItsPictures(game);
    game.Click("#GamesTab");
    game.Wait(0.5);
    // The tab of the current game is switched off, and coming from another clears the choice of map.
    if (map > 0) game.Click("#GameTab", 0);
    game.Click("#GameTab", ROYALE_TAB);
    game.Click("#MapTile", map);
    game.Click("#PlayButton");
    game.Wait(0.5);
    for (int cell = 0; cell < CHASERS; ++cell) game.Click("#BotCell", cell);
    Soak::Draw(game);
    return MillisecondsOf([&] {
        game.Click("Начать");
        for (int frame = 0; !IsWarmUpEntered(game); ++frame) {
            // Gives up after 240 frames instead of waiting forever.
            if (frame == DRAWN_FRAMES) throw PlayFailure("the map does not load");
            StepAndDraw(game);
        }
    });
}

void KeepWorst(double& worst, double figure) {
    worst = std::max(worst, figure);
}

}

MatchFigures MeasureMatches(GameDriver& game) {
    MatchFigures worst;
    const auto& maps = game.Get<GameContent>().games[ROYALE_TAB].gameMenu;
    for (std::size_t map = 0; map < maps.size(); ++map) {
        // The previous map ended at low quality, so this is set before loading for equal
        // conditions.
        game.GetWorld().Get<GraphicsSettings>().SetQualityLevel(HIGH);
        const double loadMs = LoadRoyale(game, map);
        game.UntilVisible("Старт");
        game.Click("Старт");
        game.UntilVisible("Волна 1 ·");
        game.Wait(2);
        // Q is tapped only if the knife is shown, before the chase starts pulling the trigger.
        if (game.IsVisible("Нож")) {
            game.SetKey(Key::Q, true);
            game.SetKey(Key::Q, false);
        }
        {
            // The block ends the chase before GoHome leaves the match, because its destructor
            // still uses the fleet from that scene.
            Chase chase(game);
            const Run high = PlayAt(game, chase, HIGH);
            const Run low = PlayAt(game, chase, LOW);
            const Run crowd = Play(game, chase, CROWD_BOTS, CROWD_FRAMES, false);
            fmt::print(stderr,
                       "{}: load {:.0f} ms; High {:.2f} ms, longest {:.1f}, {} allocations; "
                       "Low {:.2f} ms, {} allocations; crowd {:.3f} ms\n",
                       game.GetWorld().ActiveScene().Name(), loadMs, high.Mean(), high.Percentile(100),
                       high.allocations, low.Mean(), low.allocations, crowd.Mean());
            KeepWorst(worst.loadMs, loadMs);
            KeepWorst(worst.highMs, high.Mean());
            KeepWorst(worst.lowMs, low.Mean());
            // Both runs are pooled over their 480 frames: 4800 and 2400 allocations give 15 per
            // frame.
            KeepWorst(worst.allocationsPerFrame,
                      static_cast<double>(high.allocations + low.allocations) / (2 * DRAWN_FRAMES));
            KeepWorst(worst.crowdMs, crowd.Mean());
            KeepWorst(worst.crowdP99Ms, crowd.Percentile(99));
        }
        // The chase leaves W held, and each run stops on the last frame of a pull with the button
        // down. Both must be let go before the menu is used.
        game.SetKey(Key::W, false);
        game.SetKey(Key::MouseLeft, false);
        Soak::GoHome(game);
        Soak::Draw(game);
    }
    return worst;
}

double MeasureInventoryScroll(GameDriver& game) {
    game.Click("#InventoryTab");
    Soak::LetMenuTakeInItsPictures(game);
    // Puts the pointer over the page, so that the wheel has something to scroll.
    game.Touch(PointerEvent::MOUSE, PointerEvent::Phase::Move, {640, 400});
    const std::string before = game.Dump();
    double total = 0;
    for (int frame = 0; frame < DRAWN_FRAMES; ++frame) {
        game.GetWorld().Get<Input>().Push(WheelEvent{-1});
        total += MillisecondsOf([&] { StepAndDraw(game); });
    }
    // An unchanged dump means that the wheel had no effect, and the times would be those of a
    // still page.
    if (game.Dump() == before) throw PlayFailure("the inventory does not scroll");
    return total / DRAWN_FRAMES;
}

}
