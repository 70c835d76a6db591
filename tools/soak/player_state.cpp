/*
 * Turns the running game's player into text with one fact a line, so that two states can be
 * compared as plain strings and a mismatch told line by line. DescribePlayer gathers the facts
 * from the managers and the preferences. ExpectOneOf compares such texts whole, and splits them
 * into lines for its message only when neither matches.
 */
#include "soak/player_state.h"

#include <algorithm>
#include <map>
#include <sstream>

#include "engine/storage/preferences.h"
#include "game/data/battle_pass/battle_pass_manager.h"
#include "game/data/inventory/inventory_manager.h"
#include "game/data/missions/task_data.h"
#include "game/data/missions/task_manager.h"
#include "game/data/statistics/statistic_manager.h"
#include "game/data/wallet/balance_manager.h"
#include "game/data/wallet/lvl_manager.h"
#include "game/menu/wheel/wheel_rules.h"

namespace Orvandel::Soak {
namespace {

using Tools::PlayFailure;

// Puts a space before each number, so the caller's format has none before its placeholder, and an
// empty list adds nothing.
std::string Join(const auto& numbers) {
    std::string text;
    for (const int number : numbers) text += fmt::format(" {}", number);
    return text;
}

std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

// The lines of `now` that `other` lacks, and the other way round.
std::string Difference(const std::string& now, const std::string& other) {
    // Lines are looked up by presence alone, so neither their order nor their repeats show. With
    // "gold 5" in `now` and "gold 7" in `other`, the text lists "+ gold 5" and then "- gold 7".
    const std::vector<std::string> ours = LinesOf(now);
    const std::vector<std::string> theirs = LinesOf(other);
    std::string text;
    for (const std::string& line : ours) {
        if (std::ranges::find(theirs, line) == theirs.end()) text += "\n    + " + line;
    }
    for (const std::string& line : theirs) {
        if (std::ranges::find(ours, line) == ours.end()) text += "\n    - " + line;
    }
    return text;
}

}

std::string DescribePlayer(GameDriver& game) {
    const auto& balance = game.Get<BalanceManager>();
    const auto& level = game.Get<LvlManager>();
    std::string text = fmt::format("gold {}\nsilver {}\nexperience {}\n", balance.GetGold(), balance.GetSilver(),
                                   level.GetExperience());

    // The map sorts by id and merges copies: things 7, 3 and 7 give "item 3 x1" and then "item 7
    // x2", however the inventory orders them.
    std::map<int, int> counts;
    for (const ItemPtr& item : game.Get<InventoryManager>().GetAllItems()) {
        ++counts[item->info().id()];
    }
    for (const auto& [id, count] : counts) text += fmt::format("item {} x{}\n", id, count);

    const auto& pass = game.Get<BattlePassManager>();
    text +=
        fmt::format("pass level {} experience {} premium {}\n", pass.LVL(), pass.Experience(), pass.isBuyGoldPass());
    const auto& missions = game.Get<TaskManager>();
    // A mission a line.
    std::string written = WriteTaskData(missions.GetAcrualTaskFree(), missions.GetAcrualTaskGold()).Dump();
    // Line breaks go first and runs of spaces shrink to one after that, so a break with its
    // indentation ends up as the single space that the search for "}, " below needs.
    std::erase(written, '\n');
    written.erase(std::unique(written.begin(), written.end(), [](char a, char b) { return a == ' ' && b == ' '; }),
                  written.end());
    // The replacement holds no "}, " itself, so searching again from the same position moves on to
    // the next mission and the loop ends.
    std::string::size_type mission = 0;
    while ((mission = written.find("}, ", mission)) != std::string::npos) written.replace(mission, 3, "}\nmission ");
    text += fmt::format("missions {}\n", written);

    auto& preferences = game.GetWorld().Get<Engine::Preferences>();
    text += fmt::format("promo mark {}\n", preferences.GetMark(PROMO_CODE));
    text += fmt::format("last free spin '{}'\n", preferences.GetString(WheelRules::LAST_FREE_SPIN_KEY));

    const auto& statistics = game.Get<StatisticManager>();
    for (const CaseDataStatistic& opened : statistics.GetInfos()) {
        // An entry without a case is read as a box, so one of the two pointers must be set.
        const int id = opened.caseInfo ? opened.caseInfo->id() : opened.boxInfo->id();
        text += fmt::format("opened {} {} x{}\n", opened.caseInfo ? "case" : "box", id, opened.amount);
    }
    // The drops from boxes stand left of the bar, those from cases right of it.
    text += fmt::format("openings {} cases {} boxes, drops{} |{}\n", statistics.CasesAmount(), statistics.BoxesAmount(),
                        Join(statistics.GetAmountItemsBox()), Join(statistics.GetAmountItemsCase()));
    return text;
}

void ExpectOneOf(const std::string& now, const std::string& before, const std::string& after) {
    if (now == before || now == after) return;
    if (before == after) throw PlayFailure("the saves hold another state than the game had:" + Difference(now, before));
    throw PlayFailure(
        fmt::format("the saves hold neither the state from before the step nor the one after it; against "
                    "the one before:{}\n  against the one after:{}",
                    Difference(now, before), Difference(now, after)));
}

}
