#include "game/match/royale/royale_hud_texts.h"

#include <fmt/core.h>

#include <cstdlib>

namespace Orvandel::Games::Royale::RoyaleHudTexts {

std::string Wave(int wave, int bots) {
    return fmt::format("Волна {} · {}", wave, Bots(bots));
}

std::string Bots(int count) {
    return fmt::format("{} {}", count, BotsWord(count));
}

std::string_view BotsWord(int count) {
    const int lastTwoDigits = std::abs(count % 100);
    const int lastDigit = lastTwoDigits % 10;
    if (lastTwoDigits >= 11 && lastTwoDigits <= 14) return "ботов";
    if (lastDigit == 1) return "бот";
    return lastDigit >= 2 && lastDigit <= 4 ? "бота" : "ботов";
}

std::string Towers(int destroyed, int total) {
    return fmt::format("Башни {}/{}", destroyed, total);
}

}
