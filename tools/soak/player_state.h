#pragma once

#include <string>

#include "driver/game_driver.h"

namespace Orvandel::Soak {

using Tools::GameDriver;

// The promo code that the checks redeem.
inline constexpr const char* PROMO_CODE = "СОАК-2027";

// All that the player owns and has done, a line each, as the running game holds it: the wallet and level, the items
// by id with their counts, the pass, the missions, the promo mark, the wheel's last free spin and the statistics of
// openings. The new and equipped marks and the play time are left out, as is everything that is only a setting.
std::string DescribePlayer(GameDriver& game);

// Throws, naming the lines that differ, unless `now` is one of the two (which may be the same).
void ExpectOneOf(const std::string& now, const std::string& before, const std::string& after);

}
