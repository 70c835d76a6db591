#pragma once

#include <chrono>
#include <optional>
#include <span>
#include <string>

#include "game/data/catalog/enums.h"

// Angles are degrees counter-clockwise. At 0 the wheel has its first sector on top, and the arrow points down.
namespace Orvandel::WheelRules {

inline constexpr std::string_view LAST_FREE_SPIN_KEY = "EndTimeSpin";
inline constexpr int REST_POSITIONS = 12;
inline constexpr int REST_STEP = 360 / REST_POSITIONS;

int WeightOf(TypeRare rarity);
// `roll` is uniform in 0..1. The first sector, if none has any weight.
size_t ChooseSector(std::span<const TypeRare> rarities, float roll);

struct Targets {
    float wheel;
    float arrow;
};
// The arrow ends on the sector whatever `steps` is: that only turns the whole picture. `arrowHalfTurns` is odd.
Targets TargetsFor(float sectorCenter, int steps, int wheelTurns, int arrowHalfTurns);

// As fine as the stored text, and wide enough for any year that it can name.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
using UtcTime = std::chrono::sys_time<Ticks>;

// 2025-01-31T18:05:09.1234567Z
std::string FormatTime(UtcTime time);
std::optional<UtcTime> ParseTime(std::string_view text);

}
