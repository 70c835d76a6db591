#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>

#include "soak/errands.h"
#include "soak/saves.h"

namespace Orvandel::Soak {
namespace {

using namespace Engine;

// About three rounds of buying, opening and selling.
constexpr int LATEST_CHANGE = 200;

int watcher = -1;
std::atomic<int> changesLeft = 0;

void OnFolderChanged(int) {
    char events[4096];
    if (read(watcher, events, sizeof events) > 0 && --changesLeft <= 0) raise(SIGKILL);
}

// A kill on a timer would seldom land inside a save, and never twice in the same place. This one comes straight after
// the system call that makes a given change to the folder: a file created, truncated, written, closed or renamed.
void KillSelfAtChange(const std::string& folder, int change) {
    changesLeft = change;
    std::signal(SIGIO, OnFolderChanged);
    watcher = inotify_init1(IN_NONBLOCK);
    if (inotify_add_watch(watcher, folder.c_str(), IN_CREATE | IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_TO | IN_DELETE) <
            0 ||
        fcntl(watcher, F_SETOWN, getpid()) != 0 || fcntl(watcher, F_SETFL, O_ASYNC | O_NONBLOCK) != 0) {
        throw PlayFailure("the data folder cannot be watched");
    }
}

[[noreturn]] void TradeUntilKilled(const LaunchOptions& launch) {
    try {
        Random random(launch.application.seed);
        GameDriver game(launch);
        AwaitMenu(game);
        KillSelfAtChange(launch.application.dataFolder, random.Range(1, LATEST_CHANGE));
        for (int round = 0; round < LATEST_CHANGE; ++round) BuyOpenAndSell(game, random);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
    }
    _exit(EXIT_FAILURE);
}

// The game answers a damaged file with an error in the log, and an unknown item with a copy kept aside.
void ExpectSavesLoad(const LaunchOptions& launch, const Testing::TempFolder& folder) {
    for (const char* name : {"GameData.json", "InventoryData.json", "saveProfileData.json", "Task.json"}) {
        if (!folder.Has(name)) throw PlayFailure(fmt::format("{} is gone", name));
    }
    GameDriver game(launch);
    AwaitMenu(game);
    game.Wait(1);
    ExpectNoneLogged(game, Log::Level::Error);
    for (const auto& [name, text] : ReadFolder(folder)) {
        if (name.find(".corrupt") != std::string::npos) throw PlayFailure("the game kept aside " + name);
    }
}

// True when the kill came in the middle of a save.
bool KillOnce(const Options& options) {
    const Testing::TempFolder folder;
    WriteSaves(folder, Fortune::Rich);
    const LaunchOptions launch = LaunchFor(options, folder);
    const pid_t trader = fork();
    if (trader == 0) TradeUntilKilled(launch);

    int status = 0;
    if (trader < 0 || waitpid(trader, &status, 0) < 0 || !WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) {
        throw PlayFailure("the game ended before it was killed");
    }
    const auto isUnfinished = [](const auto& file) { return file.first.ends_with(".tmp"); };
    const bool wasSaving = std::ranges::any_of(ReadFolder(folder), isUnfinished);
    ExpectSavesLoad(launch, folder);
    return wasSaving;
}

}

void CheckKills(const Options& options) {
    int whileSaving = 0;
    for (Options one = options; one.seed < options.seed + options.count; ++one.seed) {
        try {
            whileSaving += KillOnce(one);
        } catch (const PlayFailure& failure) {
            throw PlayFailure(fmt::format("the kill with --seed {}: {}", one.seed, failure.what()));
        }
    }
    fmt::print("{} kills, {} of them in the middle of a save: every file loads\n", options.count, whileSaving);
}

}
