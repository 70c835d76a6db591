/*
 * Checks that a game whose save folder refuses writes plays on, reports the failure in its log,
 * leaves the old files as they were, and saves its state once writing works again. Each run
 * compares the folder with a snapshot taken before the trouble began, then lifts the trouble under
 * the running game and compares the player across a restart. The refusal is real, made with file
 * modes or a size limit on the whole process.
 */
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

#include "game/data/inventory/inventory_manager.h"
#include "game/data/wallet/balance_manager.h"
#include "soak/errands.h"
#include "soak/player_state.h"
#include "soak/saves.h"
#include "support/privileges.h"

namespace Orvandel::Soak {
namespace {

using namespace Engine;
using Testing::TempFolder;

// Less than any save, so that each write fails halfway.
constexpr rlim_t FREE_BYTES = 1;

enum class Trouble { ReadOnly, Full };

// Makes the system refuse writes to the folder for as long as it lives.
class Unwritable {
public:
    // The usual limit is read for either trouble, because the destructor puts back both the limit
    // and the mode without asking which was changed.
    Unwritable(const TempFolder& folder, Trouble trouble) : _path(folder.Path()) {
        getrlimit(RLIMIT_FSIZE, &_usualLimit);
        if (trouble == Trouble::ReadOnly) {
            // The folder can still be listed and its files read, but none can be created, renamed
            // or deleted in it.
            chmod(_path.c_str(), S_IRUSR | S_IXUSR);
        } else {
            // Only the soft limit drops. The hard one stays, so the process may raise the soft one
            // again later.
            const rlimit limit{FREE_BYTES, _usualLimit.rlim_max};
            // By default this signal ends the process. Ignored, it lets the write fail with an
            // error that the game can handle.
            std::signal(SIGXFSZ, SIG_IGN);
            setrlimit(RLIMIT_FSIZE, &limit);
        }
    }
    Unwritable(const Unwritable&) = delete;
    Unwritable& operator=(const Unwritable&) = delete;
    ~Unwritable() {
        setrlimit(RLIMIT_FSIZE, &_usualLimit);
        chmod(_path.c_str(), S_IRWXU);
    }

private:
    std::string _path;
    rlimit _usualLimit{};
};

void PlayForAWhile(GameDriver& game, Fortune fortune, Random& random) {
    AwaitMenu(game);
    fortune == Fortune::Newcomer ? OpenFirstContainer(game) : BuyOpenAndSell(game, random);
    GoHome(game);
    // Noted after the shopping, so that only the match can account for the gain.
    const int silver = game.Get<BalanceManager>().GetSilver();
    StartMatch(game, 0, 1);
    game.Wait(6);
    GoHome(game);
    if (game.Get<BalanceManager>().GetSilver() <= silver) throw PlayFailure("the match paid nothing");
}

// The free spin of the day, taken while the folder cannot be written.
void WinOnTheWheel(GameDriver& game) {
    const int gold = game.Get<BalanceManager>().GetGold();
    const std::size_t owned = game.Get<InventoryManager>().GetAllItems().size();
    SpinTheWheel(game, "Крутить бесплатно");
    // Either change will do, since a prize may be gold or a thing.
    if (game.Get<BalanceManager>().GetGold() == gold && game.Get<InventoryManager>().GetAllItems().size() == owned) {
        throw PlayFailure("the wheel gave nothing");
    }
}

void Check(const Options& options, Trouble trouble, Fortune fortune) {
    const TempFolder folder;
    Random random(options.seed);
    WriteSaves(folder, fortune);
    const LaunchOptions launch = LaunchFor(options, folder);
    // The earlier game closes at the end of this block, so its last saves are on disk before the
    // snapshot is taken. A newcomer skips it and starts from an empty folder.
    if (fortune != Fortune::Newcomer) {
        GameDriver earlier(launch);
        PlayForAWhile(earlier, fortune, random);
    }
    const auto before = ReadFolder(folder);

    const Log::Recorder log;
    // Set up before the game, so that loading meets the trouble too, and optional, so that it can
    // be lifted while the game runs.
    std::optional<Unwritable> unwritable(std::in_place, folder, trouble);
    GameDriver game(launch);
    PlayForAWhile(game, fortune, random);
    game.Restart();
    AwaitMenu(game);
    if (log.Count(Log::Level::Exception) > 0) throw PlayFailure("an exception was logged");
    for (const char* name : {"GameData.json", "InventoryData.json"}) {
        if (!log.Contains("Could not write " + folder.PathOf(name))) {
            throw PlayFailure(fmt::format("the log does not say that {} was not written", name));
        }
    }
    // Names count as well as contents, so a half-written file left behind fails here too. The
    // restart has already happened, so saving at quit is covered.
    if (ReadFolder(folder) != before) throw PlayFailure("the old files were changed");

    // What the game could not write then, it writes at its next step or at quit.
    WinOnTheWheel(game);
    unwritable.reset();
    PlayForAWhile(game, fortune, random);
    const std::string held = DescribePlayer(game);
    game.Restart();
    AwaitMenu(game);
    // The same text is passed twice, so just one state is accepted, the wheel's prize included.
    ExpectOneOf(DescribePlayer(game), held, held);
}

}

void CheckUnwritableFolder(const Options& options) {
    // A process with root's capabilities may write to a folder whatever its mode, and the
    // read-only case would then refuse nothing.
    if (!Testing::GiveUpCapabilities()) throw PlayFailure("the capabilities cannot be dropped");
    for (const Trouble trouble : {Trouble::ReadOnly, Trouble::Full}) {
        for (const Fortune fortune : {Fortune::Rich, Fortune::Newcomer}) {
            fmt::print("{} player, {} folder\n", fortune == Fortune::Rich ? "a returning" : "a new",
                       trouble == Trouble::Full ? "a full" : "a read-only");
            // Sends the line out before Check sets a size limit, which would also hold for an
            // output that goes to a file.
            std::fflush(stdout);
            Check(options, trouble, fortune);
        }
    }
}

}
