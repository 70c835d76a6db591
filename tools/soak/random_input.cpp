/*
 * Plays the game with random input from one seed and fails as soon as an exception is logged or
 * the wallet goes negative. The seed picks the saves to start from and feeds a single random
 * source, which the monkey shares with the sitting, so an added or dropped draw shifts all that
 * follows it. A sitting is a row of sprees, some of them begun in a match, and each ends with the
 * keys let go and a walk back to the home page. Network answers are made to arrive at fixed
 * frames, so that they keep a seed's run the same.
 */
#include "engine/net/http_client.h"
#include "game/app/session/game_session_service.h"
#include "game/data/game_content.h"
#include "game/data/inventory/inventory_manager.h"
#include "game/data/wallet/balance_manager.h"
#include "soak/monkey.h"
#include "soak/saves.h"
#include "support/loopback_server.h"

namespace Orvandel::Soak {
namespace {

using namespace Engine;
using Testing::LoopbackServer;

// Indexed by the seed modulo the seven entries, so seven seeds in a row meet them all: seed 9
// gives 9 % 7 = 2, the newcomer. Rich stands here three times and so comes up most.
constexpr Fortune FORTUNES[] = {Fortune::Rich, Fortune::Rich, Fortune::Newcomer,   Fortune::Hoarder,
                                Fortune::Poor, Fortune::Rich, Fortune::AtTheLimits};
constexpr int LONGEST_SPREE = 250;
constexpr float MATCH_CHANCE = 0.35f;
constexpr float RESTART_CHANCE = 0.05f;
constexpr float DRAW_CHANCE = 0.02f;

// The length of the code chooses the reply, which keeps it the same for the same input: 5
// characters of one byte give 5 % 4 = 1, the list with broken entries, and 7 give 3, the failure.
// A request without a code gets the first reply.
LoopbackServer::Reply AnswerPromo(const LoopbackServer::Request& request) {
    const LoopbackServer::Reply replies[] = {{"101,105"}, {"101,x,,7777777"}, {""}, {"down", 500}};
    const auto code = request.query.find("promoCode");
    return replies[code == request.query.end() ? 0 : code->second.size() % std::size(replies)];
}

// Has every answer arrive on the frame after its request, so that the network cannot change a seed's run.
class InstantNetwork final : public System {
public:
    explicit InstantNetwork(World& world) : _http(world.Get<HttpClient>()) {}

    // Runs the client's own input phase over and over at the end of the frame until no request is
    // under way, so the frame blocks until the server has answered.
    void OnPhase(FramePhase phase) override {
        while (phase == FramePhase::Output && _http.IsBusy()) _http.OnPhase(FramePhase::Input);
    }

private:
    HttpClient& _http;
};

// Sprees of random input. Wherever one ends, the way back to the home page must be open.
class Sitting {
public:
    Sitting(const Options& options, const LaunchOptions& launch)
        : _game(launch), _random(options.seed), _monkey(_game, _random, options.isVerbose) {
        Begin();
    }

    void Play(int inputs, Fortune fortune) {
        // Chance seldom gets as far as a craft.
        if (fortune == Fortune::Hoarder) {
            CraftFirstCharacter(_game);
            Spree(inputs);
        }
        while (inputs > 0) {
            // The chance is drawn before the inventory is looked at, so the draw is spent whether
            // or not there is a character to play.
            if (_random.Value() < MATCH_CHANCE && OwnsACharacter()) {
                const int entry = _random.Range(0, static_cast<int>(_game.Get<GameContent>().maps.size()));
                StartMatch(_game, entry, _random.Range(1, 6));
            }
            Spree(inputs);
        }
    }

    // One fact a line, for scripts/soak to add up over many sittings.
    void Report() const {
        for (const auto& [kind, presses] : _monkey.Presses()) {
            if (presses > 0) fmt::print("pressed {}\n", kind);
        }
        for (const std::string& map : _maps) fmt::print("played {}\n", map);
    }

    std::string Dump() { return _game.Dump(); }

private:
    void Begin() {
        // Called for its effect alone, and before the menu is awaited, so that requests made while
        // loading are covered too. A restart comes through here again.
        _game.GetWorld().Get<InstantNetwork>();
        _game.GetApplication().OpenSound();
        AwaitMenu(_game);
        if (_game.GetLog().Contains(".corrupt")) throw PlayFailure("a save that the game wrote does not load");
        Draw(_game);
    }

    // Takes what it uses off `inputs`.
    void Spree(int& inputs) {
        // At least one input is used while any are left, so Play's loop ends. With 300 left and
        // draws of 120 and 200, the sprees take 120 and then the remaining 180.
        for (int spree = std::min(inputs, _random.Range(1, LONGEST_SPREE)); spree > 0; --spree, --inputs) Act();
        // Comes before LetGo, so the game may be quit with keys and fingers still down.
        if (_random.Value() < RESTART_CHANCE) Restart();
        _monkey.LetGo();
        GoHome(_game);
        Inspect();
    }

    void Restart() {
        const Log::Recorder shutdown;
        _game.Restart();
        if (shutdown.Count(Log::Level::Exception) > 0) throw PlayFailure("quitting logged an exception");
        Begin();
    }

    void Act() {
        _monkey.Act();
        if (_random.Value() < DRAW_CHANCE) Draw(_game);
        Inspect();
    }

    // The player at the limits starts with INT_MAX of both currencies, where a gain that wraps
    // round would show as a negative sum.
    void Inspect() {
        ExpectNoneLogged(_game, Log::Level::Exception);
        const BalanceManager& wallet = _game.Get<BalanceManager>();
        if (wallet.GetGold() < 0 || wallet.GetSilver() < 0) {
            throw PlayFailure(fmt::format("the wallet holds {} gold, {} silver", wallet.GetGold(), wallet.GetSilver()));
        }
        if (const GameMenuInfo* map = _game.Get<Session::GameSessionService>().SelectedMap()) {
            _maps.insert(map->Key());
        }
    }

    // Counts every rarity below `box` as a character, and so relies on the order of the enum.
    bool OwnsACharacter() {
        return std::ranges::any_of(_game.Get<InventoryManager>().GetAllItems(),
                                   [](const ItemPtr& item) { return item->info().typeRare() < TypeRare::box; });
    }

    // The monkey keeps references to the game and to the random source, so both must be declared
    // before it.
    GameDriver _game;
    Random _random;
    Monkey _monkey;
    std::set<std::string> _maps;
};

}

void CheckRandomInput(const Options& options) {
    const Testing::TempFolder folder;
    const Fortune fortune = FORTUNES[options.seed % std::size(FORTUNES)];
    WriteSaves(folder, fortune);
    const LoopbackServer promoServer(AnswerPromo);
    LaunchOptions launch = LaunchFor(options, folder);
    launch.game.promoUrl = promoServer.Url();

    // Stands outside the try block because the handler still needs the game to dump its screen. A
    // failure while starting up passes through without a dump.
    Sitting sitting(options, launch);
    try {
        sitting.Play(options.count, fortune);
    } catch (const PlayFailure& failure) {
        throw PlayFailure(fmt::format("{}\nOn screen:\n{}", failure.what(), sitting.Dump()));
    }
    sitting.Report();
}

}
