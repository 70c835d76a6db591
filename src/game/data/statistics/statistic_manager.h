#pragma once

#include <array>
#include <span>

#include "engine/core/event.h"
#include "engine/core/sender.h"
#include "game/data/catalog/loot_container.h"

namespace Orvandel {

// How often one container was opened. Exactly one of the two pointers is set.
struct CaseDataStatistic {
    const ICaseInfo* caseInfo = nullptr;
    const IBoxInfo* boxInfo = nullptr;
    int amount = 0;
};

using BoxDropCounts = std::array<int, 6>;   // camon to arcane
using CaseDropCounts = std::array<int, 4>;  // rar to arcane

// Counts openings and what came out of them.
class StatisticManager {
public:
    // The counters, the cases opened and the boxes opened.
    Engine::Event<const std::vector<CaseDataStatistic>&, int, int> ChangeStatisticCases;
    Engine::Event<const BoxDropCounts&, const CaseDropCounts&> ChangeStatisticItems;

    // `openings` replays a saved count in one step, however large it is; below 1 nothing happens.
    void AddAmount(Engine::Sender sender, const ICaseInfo& caseInfo, int openings = 1);
    void AddAmount(Engine::Sender sender, const IBoxInfo& boxInfo, int openings = 1);

    // A rarity or an index that has no counter is skipped.
    void AddAmountItemBox(const IItemInfo& itemInfo);
    void AddAmountItemCase(const IItemInfo& itemInfo);
    void LoadAmountItemBox(int index, int amount);
    void LoadAmountItemCase(int index, int amount);

    // Announces the counters as they are.
    void LoadInfos();

    // By amount, smallest first.
    const std::vector<CaseDataStatistic>& GetInfos() const { return _caseInfos; }
    const BoxDropCounts& GetAmountItemsBox() const { return _itemsRarsAmountBox; }
    const CaseDropCounts& GetAmountItemsCase() const { return _itemsRarsAmountCase; }
    int CasesAmount() const { return _casesAmount; }
    int BoxesAmount() const { return _boxesAmount; }

private:
    void CountOpenings(const CaseDataStatistic& opened, int& total);
    void AddToCounter(const CaseDataStatistic& opened, int amount);
    void CountDrops(std::span<int> counts, int index, int amount);

    std::vector<CaseDataStatistic> _caseInfos;
    BoxDropCounts _itemsRarsAmountBox{};
    CaseDropCounts _itemsRarsAmountCase{};
    int _casesAmount = 0;
    int _boxesAmount = 0;
};

}
