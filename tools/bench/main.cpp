/*
 * Runs all the measurements and prints one line with a name and a value for each, or plays in real
 * time when started with "--start" and one more argument. MeasureAll prepares the saves that each
 * journey needs, and FromTheMenu gives each journey a freshly started game.
 */
#include <sys/resource.h>

#include <algorithm>
#include <array>

#include "bench/measures.h"
#include "soak/errands.h"
#include "soak/saves.h"

using namespace Orvandel;
using namespace Orvandel::Bench;

namespace {

constexpr int HOARD_ITEMS = 5000;
constexpr int PROMO_ITEMS = 5000;

void Print(const char* name, double value) {
    fmt::print("{} {:.3f}\n", name, value);
}

double MedianStartUp(const Testing::TempFolder& folder) {
    std::array<double, 3> times{};
    for (double& time : times) time = MeasureStartUp(folder.Path());
    std::ranges::sort(times);
    // The median ignores a single slow start: 900, 400 and 420 give 420.
    return times[1];
}

double PeakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux reports this in kilobytes. It is a high-water mark for the whole process and never
    // falls again.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

template <class Measure>
auto FromTheMenu(const Testing::TempFolder& folder, Measure measure) {
    LaunchOptions options;
    options.application.dataFolder = folder.Path();
    Tools::GameDriver game(options);
    game.GetApplication().OpenWindow();
    game.GetApplication().OpenSound();
    Soak::AwaitMenu(game);
    game.Wait(1);
    Soak::Draw(game);
    // The result must not refer to the game, which is destroyed on return.
    return measure(game);
}

void MeasureAll() {
    const Testing::TempFolder folder;
    Soak::WriteSaves(folder, Soak::Fortune::Rich);
    const double startUpMs = MedianStartUp(folder);
    // First, so that the peak is that of this journey alone.
    const MatchFigures match = FromTheMenu(folder, MeasureMatches);
    // Read before the floor and the hoard are measured, as they could raise the peak.
    const double peakMegabytes = PeakResidentMegabytes();
    const double floorMs = MeasureFloor();
    Soak::WriteHoard(folder, HOARD_ITEMS);
    const double menuMs = FromTheMenu(folder, MeasureInventoryScroll);
    const double promoMs = MeasurePromoGrant(PROMO_ITEMS);

    // Printing starts after the last measurement, so a failure leaves no partial list.
    Print("floor_ms", floorMs);
    Print("match_high_ms", match.highMs);
    Print("match_low_ms", match.lowMs);
    Print("menu_ms", menuMs);
    Print("promo5000_ms", promoMs);
    Print("sim40_ms", match.crowdMs);
    Print("sim40_p99_ms", match.crowdP99Ms);
    Print("allocs_per_frame", match.allocationsPerFrame);
    Print("startup_ms", startUpMs);
    Print("map_load_ms", match.loadMs);
    Print("peak_rss_mb", peakMegabytes);
}

}

int main(int argc, char** argv) {
    try {
        if (argc == 3 && std::string_view(argv[1]) == "--start") {
            PlayInRealTime(argv[2]);
        } else {
            // Keeps log lines from mixing with the figures.
            Engine::Log::SetConsoleOutput(false);
            MeasureAll();
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "The game cannot be measured: {}\n", failure.what());
        return EXIT_FAILURE;
    }
}
