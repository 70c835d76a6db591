/*
 * Turns the counts of waves, bots and towers into Russian HUD text.
 */
#pragma once

#include <string>
#include <string_view>

namespace Orvandel::Games::Royale::RoyaleHudTexts {

std::string Wave(int wave, int bots);
std::string Bots(int count);
std::string_view BotsWord(int count);
std::string Towers(int destroyed, int total);

}
