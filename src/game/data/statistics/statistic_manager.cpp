/*
 * Counts opened containers and the rarity of what they dropped, and announces the results by
 * event. Openings pass through CountOpenings, which keeps one counter per container and one total
 * per kind. Drops pass through CountDrops into two fixed arrays indexed by rarity. Both events
 * hand out the live counters by reference.
 */
#include "game/data/statistics/statistic_manager.h"

#include <algorithm>

#include "game/data/saturating.h"

namespace Orvandel {

void StatisticManager::AddAmount(Engine::Sender, const ICaseInfo& caseInfo, int openings) {
    CountOpenings({.caseInfo = &caseInfo, .amount = openings}, _casesAmount);
}

void StatisticManager::AddAmount(Engine::Sender, const IBoxInfo& boxInfo, int openings) {
    CountOpenings({.boxInfo = &boxInfo, .amount = openings}, _boxesAmount);
}

void StatisticManager::CountOpenings(const CaseDataStatistic& opened, int& total) {
    if (opened.amount < 1) return;
    // The last opening is counted on its own, so that ties fall as if every opening had been.
    if (opened.amount > 1) AddToCounter(opened, opened.amount - 1);
    // Say X stands at 5 and a new A is replayed with 5. The first step adds 4 and sorts A before
    // X; this one makes it 5 and the tie leaves A in front. A single step of 5 would leave A
    // behind X.
    AddToCounter(opened, 1);
    total = SaturatingAdd(total, opened.amount);
    LoadInfos();
}

void StatisticManager::AddToCounter(const CaseDataStatistic& opened, int amount) {
    const auto counter = std::ranges::find_if(_caseInfos, [&](const CaseDataStatistic& other) {
        // Compared by address, so a container must come in as the same object each time.
        return other.caseInfo == opened.caseInfo && other.boxInfo == opened.boxInfo;
    });
    if (counter == _caseInfos.end()) {
        _caseInfos.push_back({opened.caseInfo, opened.boxInfo, amount});
    } else {
        counter->amount = SaturatingAdd(counter->amount, amount);
    }
    // Stable, so counters with equal amounts keep their present order.
    std::ranges::stable_sort(_caseInfos, {}, &CaseDataStatistic::amount);
}

void StatisticManager::AddAmountItemBox(const IItemInfo& itemInfo) {
    LoadAmountItemBox(static_cast<int>(itemInfo.typeRare()), 1);
}

void StatisticManager::AddAmountItemCase(const IItemInfo& itemInfo) {
    // The case counters begin at `rar`, so that is index 0; a lower rarity turns negative and
    // CountDrops skips it.
    LoadAmountItemCase(static_cast<int>(itemInfo.typeRare()) - static_cast<int>(TypeRare::rar), 1);
}

void StatisticManager::LoadAmountItemBox(int index, int amount) {
    CountDrops(_itemsRarsAmountBox, index, amount);
}

void StatisticManager::LoadAmountItemCase(int index, int amount) {
    CountDrops(_itemsRarsAmountCase, index, amount);
}

void StatisticManager::CountDrops(std::span<int> counts, int index, int amount) {
    if (index < 0 || index >= std::ssize(counts)) return;
    int& count = counts[static_cast<size_t>(index)];
    count = SaturatingAdd(count, amount);
    ChangeStatisticItems.Raise(_itemsRarsAmountBox, _itemsRarsAmountCase);
}

void StatisticManager::LoadInfos() {
    ChangeStatisticCases.Raise(_caseInfos, _casesAmount, _boxesAmount);
}

}
