#include <epoxy/gl.h>
#include <malloc.h>
#include <unistd.h>

#include <climits>
#include <fstream>

#include "game/data/game_content.h"
#include "soak/errands.h"
#include "soak/saves.h"

namespace Orvandel::Soak {
namespace {

using namespace Engine;

constexpr int CHASERS = 4;
constexpr int SECONDS_IN_MATCH = 6;
constexpr GLuint HIGHEST_GL_NAME = 1 << 17;

// What caches, and the allocator's own slack, may add however long the run.
constexpr long HEAP_SLACK_KB = 256;
constexpr long RESIDENT_SLACK_KB = 32 * 1024;

struct Usage {
    long heapKb = 0;
    long residentKb = 0;
    int glObjects = 0;
};

// Asks the driver, so that no bookkeeping of ours can hide a leak.
int CountGlObjects() {
    int count = 0;
    for (GLuint name = 1; name <= HIGHEST_GL_NAME; ++name) {
        count += glIsTexture(name) + glIsBuffer(name) + glIsVertexArray(name) + glIsFramebuffer(name) +
                 glIsRenderbuffer(name) + glIsSampler(name) + glIsProgram(name) + glIsShader(name);
    }
    return count;
}

long HeapKb() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<long>((heap.uordblks + heap.hblkhd) / 1024);
}

long ResidentKb() {
    malloc_trim(0);
    long pages = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> pages >> residentPages;
    return residentPages * getpagesize() / 1024;
}

void PlayRound(GameDriver& game, int entry) {
    StartMatch(game, entry, CHASERS);
    game.SetKey(Key::MouseLeft, true);
    for (int second = 0; second < SECONDS_IN_MATCH; ++second) {
        game.Wait(1);
        Draw(game);
    }
    game.SetKey(Key::MouseLeft, false);
    GoHome(game);
    LetMenuTakeInItsPictures(game);
    ExpectNoneLogged(game, Log::Level::Error);
}

// A round on every map. Now and then the driver holds on to a map's textures a little longer, so the lap's least
// memory is the one that counts.
Usage PlayLap(GameDriver& game, int maps) {
    Usage least{LONG_MAX, LONG_MAX};
    for (int entry = 0; entry < maps; ++entry) {
        PlayRound(game, entry);
        least = {std::min(least.heapKb, HeapKb()), std::min(least.residentKb, ResidentKb())};
    }
    least.glObjects = CountGlObjects();
    return least;
}

}

void CheckRounds(const Options& options) {
    const Testing::TempFolder folder;
    WriteSaves(folder, Fortune::Rich);
    GameDriver game(LaunchFor(options, folder));
    game.GetApplication().OpenSound();
    AwaitMenu(game);
    Draw(game);

    // The first lap fills the caches.
    const int maps = static_cast<int>(game.Get<GameContent>().maps.size());
    PlayLap(game, maps);
    const Usage before = PlayLap(game, maps);
    Usage after;
    int rounds = 0;
    for (; rounds < options.count; rounds += maps) after = PlayLap(game, maps);
    fmt::print("over {} rounds: heap {} to {} KB, resident {} to {} KB, GL objects {} to {}\n", rounds, before.heapKb,
               after.heapKb, before.residentKb, after.residentKb, before.glObjects, after.glObjects);

    if (before.heapKb == 0) throw PlayFailure("the heap cannot be measured in a sanitized build");
    if (after.glObjects > before.glObjects) throw PlayFailure("GL objects pile up");
    if (after.heapKb > before.heapKb + HEAP_SLACK_KB) throw PlayFailure("the heap grows");
    if (after.residentKb > before.residentKb + RESIDENT_SLACK_KB) throw PlayFailure("the resident memory grows");
}

}
