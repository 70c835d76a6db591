#include <epoxy/gl.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <fstream>
#include <numeric>
#include <span>
#include <vector>

#include "game/data/game_content.h"
#include "soak/errands.h"
#include "soak/saves.h"

namespace Orvandel::Soak {
namespace {

using namespace Engine;

constexpr int CHASERS = 4;
constexpr int SECONDS_IN_MATCH = 6;
constexpr GLuint HIGHEST_GL_NAME = 1 << 17;

// What caches, and the allocator's own slack, may add however long the run. The interface's draw lists keep the room
// of their longest frame, and the pictures read ahead for it change with the menu: together they grow once by about
// 330 KB, some ninety rounds in.
constexpr long HEAP_SLACK_KB = 512;
constexpr long RESIDENT_SLACK_KB = 32L * 1024;
// Laps of the start and of the end whose least memory is compared.
constexpr std::size_t LAPS_COMPARED = 5;

struct Usage {
    long heapKb = LONG_MAX;
    long residentKb = LONG_MAX;
    int glObjects = 0;
};

// The lesser memory of the two; the GL objects are the later one's.
Usage Least(const Usage& earlier, const Usage& later) {
    return {std::min(earlier.heapKb, later.heapKb), std::min(earlier.residentKb, later.residentKb), later.glObjects};
}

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
    Usage least;
    for (int entry = 0; entry < maps; ++entry) {
        PlayRound(game, entry);
        least = Least(least, {HeapKb(), ResidentKb()});
    }
    least.glObjects = CountGlObjects();
    return least;
}

// A leak raises every lap that follows it, while the memory that the driver keeps for its batches of drawing comes and
// goes in steps of about 1.5 MB, from round to round. So the least of the first few laps is set against the least of
// the last few.
Usage LeastOf(std::span<const Usage> laps) {
    return std::accumulate(laps.begin(), laps.end(), Usage(), Least);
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
    std::vector<Usage> laps{PlayLap(game, maps)};
    int rounds = 0;
    for (; rounds < options.count; rounds += maps) laps.push_back(PlayLap(game, maps));
    fmt::print("heap after each lap, KB:");
    for (const Usage& lap : laps) fmt::print(" {}", lap.heapKb);
    fmt::print("\n");

    const std::size_t compared = std::clamp<std::size_t>(laps.size() / 2, 1, LAPS_COMPARED);
    const Usage before = LeastOf(std::span(laps).first(compared));
    const Usage after = LeastOf(std::span(laps).last(compared));
    fmt::print("over {} rounds: heap {} to {} KB, resident {} to {} KB, GL objects {} to {}\n", rounds, before.heapKb,
               after.heapKb, before.residentKb, after.residentKb, laps.front().glObjects, after.glObjects);

    if (before.heapKb == 0) throw PlayFailure("the heap cannot be measured in a sanitized build");
    if (after.glObjects > laps.front().glObjects) throw PlayFailure("GL objects pile up");
    if (after.heapKb > before.heapKb + HEAP_SLACK_KB) throw PlayFailure("the heap grows");
    if (after.residentKb > before.residentKb + RESIDENT_SLACK_KB) throw PlayFailure("the resident memory grows");
}

}
