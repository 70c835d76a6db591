#include <epoxy/gl.h>
#include <malloc.h>
#include <unistd.h>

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

Usage Measure(int round) {
    malloc_trim(0);
    long pages = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> pages >> residentPages;
    const struct mallinfo2 heap = mallinfo2();
    const Usage usage{static_cast<long>((heap.uordblks + heap.hblkhd) / 1024), residentPages * getpagesize() / 1024,
                      CountGlObjects()};
    fmt::print("after round {}: heap {} KB, resident {} KB, {} GL objects\n", round, usage.heapKb, usage.residentKb,
               usage.glObjects);
    return usage;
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
    Draw(game);
    ExpectNoneLogged(game, Log::Level::Error);
}

}

void CheckRounds(const Options& options) {
    const Testing::TempFolder folder;
    WriteSaves(folder, Fortune::Rich);
    GameDriver game(LaunchFor(options, folder));
    game.GetApplication().OpenSound();
    AwaitMenu(game);
    Draw(game);

    // The first lap of the maps fills the caches. Both measures are taken after the same map.
    const int lap = static_cast<int>(Resolve<GameContent>(game).maps.size());
    for (int round = 1; round <= lap; ++round) PlayRound(game, round);
    const Usage before = Measure(0);
    for (int round = 1; round <= options.count; ++round) PlayRound(game, round < options.count ? round : lap);
    const Usage after = Measure(options.count);

    if (before.heapKb == 0) throw PlayFailure("the heap cannot be measured in a sanitized build");
    if (after.glObjects > before.glObjects) throw PlayFailure("GL objects pile up");
    if (after.heapKb > before.heapKb + HEAP_SLACK_KB) throw PlayFailure("the heap grows");
    if (after.residentKb > before.residentKb + RESIDENT_SLACK_KB) throw PlayFailure("the resident memory grows");
}

}
