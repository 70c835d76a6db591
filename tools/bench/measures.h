#pragma once

#include <chrono>
#include <string>

#include "driver/game_driver.h"

namespace Orvandel::Bench {

inline constexpr const char* MENU_READY = "[Bootstrap] Меню готово";

template <class Work>
double MillisecondsOf(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// One full screen of texture times lightmap, in a window of its own.
double MeasureFloor();

// Times a second copy of this program, which calls PlayInRealTime.
double MeasureStartUp(const std::string& dataFolder);
void PlayInRealTime(const std::string& dataFolder);

// Each is the worst of the maps.
struct MatchFigures {
    double highMs = 0;
    double lowMs = 0;
    double loadMs = 0;
    double allocationsPerFrame = 0;
    double crowdMs = 0;
    double crowdP99Ms = 0;
};

// From the menu through Royale on each map, and back.
MatchFigures MeasureMatches(Tools::GameDriver& game);
double MeasureInventoryScroll(Tools::GameDriver& game);
// The slowest frame of a promo code whose answer names that many items.
double MeasurePromoGrant(int itemCount);

}
