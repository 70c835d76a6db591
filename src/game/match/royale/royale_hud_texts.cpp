/*
 * Builds the Russian lines of the HUD. Wave puts the wave number before the text from Bots, which
 * in turn puts the word form chosen by BotsWord after the count, as in "Волна 3 · 5 ботов".
 */
#include "game/match/royale/royale_hud_texts.h"

#include <fmt/core.h>

#include <cstdlib>

namespace Orvandel::Games::Royale::RoyaleHudTexts {

namespace {

constexpr std::string_view WAVE_LABEL = "Волна";
constexpr std::string_view TOWERS_LABEL = "Башни";
constexpr std::string_view BOTS_ONE = "бот";
constexpr std::string_view BOTS_FEW = "бота";
constexpr std::string_view BOTS_MANY = "ботов";
constexpr std::string_view WORD_SEPARATOR = " ";
constexpr std::string_view PART_SEPARATOR = " · ";
constexpr std::string_view OF_SEPARATOR = "/";

constexpr int LAST_DIGIT_DIVISOR = 10;
constexpr int LAST_TWO_DIGITS_DIVISOR = 100;
constexpr int TEENS_FIRST = 11;
constexpr int TEENS_LAST = 14;
constexpr int SINGULAR_LAST_DIGIT = 1;
constexpr int FEW_FIRST = 2;
constexpr int FEW_LAST = 4;

}

std::string Wave(int wave, int bots) {
    return fmt::format("{}{}{}{}{}", WAVE_LABEL, WORD_SEPARATOR, wave, PART_SEPARATOR, Bots(bots));
}

std::string Bots(int count) {
    return fmt::format("{}{}{}", count, WORD_SEPARATOR, BotsWord(count));
}

// The last digits decide the form: 21 gives "бот", 22 "бота", 25 "ботов".
std::string_view BotsWord(int count) {
    // The remainder of a negative count is negative, hence the abs.
    const int lastTwoDigits = std::abs(count % LAST_TWO_DIGITS_DIVISOR);
    const int lastDigit = lastTwoDigits % LAST_DIGIT_DIVISOR;
    // Must come before the tests of the last digit: 112 leaves 12, which would otherwise pass for
    // a 2 and give "бота".
    if (lastTwoDigits >= TEENS_FIRST && lastTwoDigits <= TEENS_LAST) return BOTS_MANY;
    if (lastDigit == SINGULAR_LAST_DIGIT) return BOTS_ONE;
    return lastDigit >= FEW_FIRST && lastDigit <= FEW_LAST ? BOTS_FEW : BOTS_MANY;
}

std::string Towers(int destroyed, int total) {
    return fmt::format("{}{}{}{}{}", TOWERS_LABEL, WORD_SEPARATOR, destroyed, OF_SEPARATOR, total);
}

}
