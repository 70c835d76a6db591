/*
 * Holds the arithmetic behind a wheel spin as free functions that keep no state. Rarities become
 * weights, a roll becomes a sector index, and that sector's centre becomes the end angles of wheel
 * and arrow. Two more functions turn a UTC time into fixed-width text and back, and the parser
 * relies on the formatter to check its input.
 */
#include "game/menu/wheel/wheel_rules.h"

#include <algorithm>

#include <fmt/core.h>

namespace Orvandel::WheelRules {

using namespace std::chrono;

// Weights are relative, not percentages: a rar sector is 45 times as likely as an arcane one.
// Other rarities weigh 0.
int WeightOf(TypeRare rarity) {
    switch (rarity) {
        case TypeRare::rar: return 45;
        case TypeRare::epic: return 30;
        case TypeRare::legendary: return 10;
        case TypeRare::arcane: return 1;
        default: return 0;
    }
}

size_t ChooseSector(std::span<const TypeRare> rarities, float roll) {
    int total = 0;
    for (const TypeRare rarity : rarities) total += WeightOf(rarity);
    int running = 0;
    for (size_t index = 0; index < rarities.size(); ++index) {
        running += WeightOf(rarities[index]);
        // For rar, epic and legendary the total is 85. A roll of 0.6 gives a threshold of 51,
        // which the running sums 45 and 75 pass at index 1.
        if (static_cast<float>(running) >= static_cast<float>(total) * roll) return index;
    }
    // With `roll` in 0..1 only an empty span gets here, since the last running sum equals the
    // total. Callers must not index an empty list with this 0.
    return 0;
}

// With centre 45, 2 steps, 3 turns and 5 half turns the wheel goes to 1095 and the arrow to -840.
// The sector then stands at 1095 + 45 and the arrow points at 180 - 840, both 60 degrees from the
// top.
Targets TargetsFor(float sectorCenter, int steps, int wheelTurns, int arrowHalfTurns) {
    return {static_cast<float>(REST_STEP * steps + 360 * wheelTurns) - sectorCenter,
            static_cast<float>(REST_STEP * steps - 180 * arrowHalfTurns)};
}

std::string FormatTime(UtcTime time) {
    // Rounds down even before 1970, so the time of day is never negative.
    const sys_days midnight = floor<days>(time);
    const year_month_day date(midnight);
    const hh_mm_ss clock(time - midnight);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}Z", int{date.year()}, unsigned{date.month()},
                       unsigned{date.day()}, clock.hours().count(), clock.minutes().count(), clock.seconds().count(),
                       clock.subseconds().count());
}

std::optional<UtcTime> ParseTime(std::string_view text) {
    // A wrong length must be refused first, because `substr` throws when its start lies past the
    // end.
    if (text.size() != FormatTime({}).size()) return std::nullopt;
    const auto number = [text](size_t start, size_t length) {
        int value = 0;
        for (const char digit : text.substr(start, length)) value = value * 10 + std::clamp(digit - '0', 0, 9);
        return value;
    };
    // Day 30 of February rolls over to 1 or 2 March here, so the text formatted from it differs
    // from the input.
    const UtcTime time = sys_days(year(number(0, 4)) / number(5, 2) / number(8, 2)) + hours(number(11, 2)) +
                         minutes(number(14, 2)) + seconds(number(17, 2)) + Ticks(number(20, 7));
    // Stray characters and impossible dates do not come back the same.
    if (FormatTime(time) != text) return std::nullopt;
    return time;
}

}
