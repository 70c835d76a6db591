#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/mman.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

#include "engine/storage/files.h"
#include "game/data/game_content.h"
#include "soak/errands.h"
#include "soak/player_state.h"
#include "soak/saves.h"
#include "support/loopback_server.h"

namespace Orvandel::Soak {
namespace {

using namespace Engine;

// So many kills in a row play the same game, and share the run that is not killed.
constexpr std::uint64_t KILLS_A_GAME = 25;
// One kill in this many comes at a moment on the clock rather than after a change to the folder.
constexpr std::uint64_t TIMED_EVERY = 4;
constexpr double SPIN_PATIENCE = 15;

int watcher = -1;
std::atomic<int> changesLeft = 0;
std::atomic<int> changesSeen = 0;

void OnFolderChanged(int) {
    char events[4096];
    if (read(watcher, events, sizeof events) > 0) {
        ++changesSeen;
        if (--changesLeft == 0) raise(SIGKILL);
    }
}

void OnAlarm(int) {
    raise(SIGKILL);
}

// A kill on a timer would seldom land inside a save, and never twice in the same place. This one comes straight after
// the system call that makes a given change to the folder: a file created, truncated, written, closed or renamed.
// Without a change to wait for, it only counts them.
void WatchFolder(const std::string& folder, int killAtChange) {
    changesLeft = killAtChange;
    changesSeen = 0;
    std::signal(SIGIO, OnFolderChanged);
    if (watcher >= 0) close(watcher);
    watcher = inotify_init1(IN_NONBLOCK);
    if (inotify_add_watch(watcher, folder.c_str(), IN_CREATE | IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_TO | IN_DELETE) <
            0 ||
        fcntl(watcher, F_SETOWN, getpid()) != 0 || fcntl(watcher, F_SETFL, O_ASYNC | O_NONBLOCK) != 0) {
        throw PlayFailure("the data folder cannot be watched");
    }
}

void StopWatching() {
    std::signal(SIGIO, SIG_IGN);
    close(watcher);
    watcher = -1;
}

void KillSelfAfter(std::chrono::microseconds delay) {
    std::signal(SIGALRM, OnAlarm);
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(delay);
    itimerval timer{};
    timer.it_value.tv_sec = seconds.count();
    timer.it_value.tv_usec = (delay - seconds).count();
    setitimer(ITIMER_REAL, &timer, nullptr);
}

void OpenPage(GameDriver& game, const std::string& page) {
    game.Click("#" + page + "Tab");
    game.Wait(0.5);
}

// From the home page to the won item, which is added when the strip stops.
void Open(GameDriver& game, const std::string& container) {
    OpenPage(game, "Inventory");
    game.Click(container);
    game.Click("Открыть");
    game.Click("#OpenButton");
    game.UntilVisible("Закрыть", SPIN_PATIENCE);
}

// The promo server answers in real time, however fast the frames run.
void Redeem(GameDriver& game) {
    game.Click("#PromoInput");
    game.Send(TextEvent{PROMO_CODE});
    game.Click("#PromoButton");
    for (int frame = 0; frame < 10'000 && !game.IsVisible("Получено!"); ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        game.Step();
    }
    if (!game.IsVisible("Получено!")) throw PlayFailure("the promo code was not redeemed");
    GoHome(game);
}

void Craft(GameDriver& game) {
    const auto& items = game.Get<GameContent>().items;
    const auto isRare = [](const ItemInfo& item) { return item.typeRare() == TypeRare::rar; };
    OpenPage(game, "Inventory");
    game.Click(std::ranges::find_if(items, isRare)->title());
    game.Click("#CraftAction");
    for (int cell = 0; cell < 10; ++cell) game.Click("#CraftCell", cell);
    game.Click("#CraftButton");
    game.UntilVisible("Получено!");
    GoHome(game);
}

struct Step {
    const char* name;
    void (*play)(GameDriver&);
};

// Each begins and ends on the home page, but for a sale from the won item's panel. Opening the box and crafting
// complete missions, which raise the pass a level; the premium track pays for the levels behind it.
const Step STEPS[] = {
    {"buy",
     [](GameDriver& game) {
         OpenPage(game, "Shop");
         game.Click("#ShopTile", 1);
         game.Click("Купить");
         game.Click("#MoreButton");
         game.Click("#BuyButton");
         GoHome(game);
     }},
    {"open a case", [](GameDriver& game) { Open(game, "Траттория"); }},
    {"sell",
     [](GameDriver& game) {
         game.Click("#SellShortcut");
         game.Click("#SellButton");
         GoHome(game);
     }},
    {"open a box", [](GameDriver& game) { Open(game, "Грядка Box"); }},
    {"keep the prize", GoHome},
    {"spin the wheel free", [](GameDriver& game) { SpinTheWheel(game, "Крутить бесплатно"); }},
    {"spin the wheel for gold", [](GameDriver& game) { SpinTheWheel(game, "Крутить за"); }},
    {"craft", Craft},
    {"buy the premium track",
     [](GameDriver& game) {
         OpenPage(game, "BattlePass");
         game.Click("#PremiumButton");
         game.Click("#BuyPremium");
         game.UntilVisible("Премиум открыт!");
         GoHome(game);
     }},
    // The newest first: a container that the premium track paid.
    {"open what the pass gave", [](GameDriver& game) { Open(game, "#InventoryCell"); }},
    {"keep that prize", GoHome},
    {"play a match",
     [](GameDriver& game) {
         StartMatch(game, 0, 1);
         game.Wait(6);
         GoHome(game);
     }},
    {"redeem a promo code", Redeem},
};
constexpr int STEP_COUNT = std::size(STEPS);

// The run that is not killed: the player's state on the home page before the first step and after each.
struct Reference {
    std::vector<std::string> states;
    int changes = 0;
    std::chrono::microseconds duration{};
};

LaunchOptions GameFor(const Options& options, const Testing::TempFolder& folder, const std::string& promoUrl) {
    Options game = options;
    game.seed = 1 + (options.seed - 1) / KILLS_A_GAME;
    LaunchOptions launch = LaunchFor(game, folder);
    launch.game.promoUrl = promoUrl;
    return launch;
}

Reference PlayUnkilled(const LaunchOptions& launch) {
    Reference reference;
    GameDriver game(launch);
    AwaitMenu(game);
    WatchFolder(launch.application.dataFolder, 0);
    const auto start = std::chrono::steady_clock::now();
    reference.states.push_back(DescribePlayer(game));
    for (const Step& step : STEPS) {
        try {
            step.play(game);
        } catch (const PlayFailure& failure) {
            throw PlayFailure(
                fmt::format("the unkilled run could not {}: {}\n{}", step.name, failure.what(), game.Dump()));
        }
        reference.states.push_back(DescribePlayer(game));
    }
    reference.duration =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
    reference.changes = changesSeen;
    StopWatching();
    return reference;
}

// Where the killed game had got to, which it keeps outside the data folder.
struct Progress {
    std::atomic<int> begun = -1;
};

[[noreturn]] void PlayUntilKilled(const LaunchOptions& launch, const Reference& reference, Random& random, bool isTimed,
                                  Progress& progress) {
    try {
        GameDriver game(launch);
        AwaitMenu(game);
        if (isTimed) {
            KillSelfAfter(std::chrono::microseconds(random.Range(1, static_cast<int>(reference.duration.count()))));
        } else {
            WatchFolder(launch.application.dataFolder, random.Range(1, reference.changes + 1));
        }
        for (int step = 0; step < STEP_COUNT; ++step) {
            progress.begun = step;
            STEPS[step].play(game);
        }
        // A game that did not repeat the unkilled one wrote less; its saves must still hold where it stopped.
        progress.begun = STEP_COUNT;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        _exit(EXIT_FAILURE);
    }
    raise(SIGKILL);
    _exit(EXIT_FAILURE);
}

// The game answers a damaged file with an error in the log, and an unknown item with a copy kept aside. What it loads
// is the player's state: a commit left half made is finished before anything is read.
std::string LoadAfterKill(const LaunchOptions& launch, const Testing::TempFolder& folder) {
    for (const char* name : {"GameData.json", "InventoryData.json", "saveProfileData.json", "Task.json"}) {
        if (!folder.Has(name)) throw PlayFailure(fmt::format("{} is gone", name));
    }
    LaunchOptions offline = launch;
    offline.game.promoUrl.clear();
    GameDriver game(offline);
    AwaitMenu(game);
    game.Wait(1);
    ExpectNoneLogged(game, Log::Level::Error);
    for (const auto& [name, text] : ReadFolder(folder)) {
        if (name.find(".corrupt") != std::string::npos) throw PlayFailure("the game kept aside " + name);
    }
    return DescribePlayer(game);
}

// How many changes to the folder the start makes in finishing the commit that a kill left, tried on a copy.
int ChangesOfFinishing(const Testing::TempFolder& folder) {
    const Testing::TempFolder copy;
    std::filesystem::copy(folder.Path(), copy.Path(), std::filesystem::copy_options::overwrite_existing);
    WatchFolder(copy.Path(), 0);
    { const Files finishing(copy.Path()); }
    const int changes = changesSeen;
    StopWatching();
    return changes;
}

// The start that finishes a commit is killed in its turn, straight after one of its changes to the folder.
void KillTheStart(const LaunchOptions& launch, const Testing::TempFolder& folder, Random& random) {
    const int changes = ChangesOfFinishing(folder);
    if (changes == 0) throw PlayFailure("the start makes no change to finish the commit");
    const int atChange = random.Range(1, changes + 1);
    std::fflush(nullptr);
    const pid_t starter = fork();
    if (starter == 0) {
        WatchFolder(launch.application.dataFolder, atChange);
        try {
            const Files finishing(launch.application.dataFolder, launch.application.saveNames);
        } catch (const std::exception& failure) {
            fmt::print(stderr, "{}\n", failure.what());
        }
        _exit(EXIT_FAILURE);
    }
    int status = 0;
    if (starter < 0 || waitpid(starter, &status, 0) != starter || !WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) {
        throw PlayFailure(fmt::format("the start that finishes a commit of {} changes was not killed at change {}",
                                      changes, atChange));
    }
}

struct Kill {
    // The step that the kill interrupted, or STEP_COUNT.
    int step = 0;
    bool isStartKilled = false;
};

Kill KillOnce(const Options& options, const Reference& reference, const std::string& promoUrl) {
    const Testing::TempFolder folder;
    WriteSaves(folder, Fortune::MidSeason);
    const LaunchOptions launch = GameFor(options, folder, promoUrl);
    Random random(options.seed);
    const bool isTimed = options.seed % TIMED_EVERY == 0;

    void* shared = mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) throw PlayFailure("no memory can be shared with the game");
    Progress& progress = *new (shared) Progress;
    std::fflush(nullptr);
    const pid_t player = fork();
    if (player == 0) PlayUntilKilled(launch, reference, random, isTimed, progress);
    int status = 0;
    const bool isKilled =
        player > 0 && waitpid(player, &status, 0) == player && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    const int begun = progress.begun;
    munmap(shared, sizeof(Progress));
    if (!isKilled) throw PlayFailure("the game ended before it was killed");
    if (begun < 0) throw PlayFailure("the game was killed before its first step");
    const bool isStartKilled = folder.Has(std::string(Files::COMMIT_RECORD));
    if (isStartKilled) KillTheStart(launch, folder, random);

    const std::string loaded = LoadAfterKill(launch, folder);
    const int step = std::min(begun, STEP_COUNT - 1);
    try {
        ExpectOneOf(loaded, reference.states[step], reference.states[step + 1]);
    } catch (const PlayFailure& failure) {
        const char* moment = isTimed ? "at a moment" : "after a change to the folder";
        throw PlayFailure(fmt::format("killed {} while it would {}{}: {}", moment, STEPS[step].name,
                                      isStartKilled ? ", and again while the next start finished the commit" : "",
                                      failure.what()));
    }
    return {begun, isStartKilled};
}

}

void CheckKills(const Options& options) {
    const Testing::LoopbackServer promoServer(fmt::format("{},{}", 1001, 1003));
    const std::string promoUrl = promoServer.Url("/redeem");
    std::map<std::uint64_t, Reference> references;
    std::vector<int> kills(STEP_COUNT + 1);
    int startKills = 0;
    for (Options one = options; one.seed < options.seed + options.count; ++one.seed) {
        try {
            const std::uint64_t game = (one.seed - 1) / KILLS_A_GAME;
            if (!references.contains(game)) {
                const Testing::TempFolder folder;
                WriteSaves(folder, Fortune::MidSeason);
                references[game] = PlayUnkilled(GameFor(one, folder, promoUrl));
            }
            const Kill kill = KillOnce(one, references[game], promoUrl);
            ++kills[kill.step];
            startKills += kill.isStartKilled ? 1 : 0;
        } catch (const PlayFailure& failure) {
            throw PlayFailure(fmt::format("the kill with --seed {}: {}", one.seed, failure.what()));
        }
    }
    fmt::print("{} kills: every file loads and holds the state from before the step or after it\n",
               options.count + startKills);
    fmt::print("{} starts finishing a commit\n", startKills);
    for (int step = 0; step <= STEP_COUNT; ++step) {
        fmt::print("{} {}\n", kills[step], step < STEP_COUNT ? STEPS[step].name : "rest after its last step");
    }
}

}
