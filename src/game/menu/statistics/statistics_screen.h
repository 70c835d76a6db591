#pragma once

#include <vector>

#include "game/menu/statistics/rarity_charts.h"

namespace Orvandel {

class StatisticSave;
struct MenuFrame;

// How often one case or box was opened.
class UI_CaseInfo final : public Engine::Component {
public:
    static UI_CaseInfo& Build(Widget parent);

    void Refresh(const CaseDataStatistic& counter);

private:
    Engine::Text* _titleText = nullptr;
    Engine::Text* _amountText = nullptr;
    Engine::Image* _iconImage = nullptr;
};

// Shows the statistics and keeps their file. It sits on the menu's root, so it works whichever page is open.
class UI_Statistic final : public Engine::Component {
public:
    static UI_Statistic& Build(Widget area, const MenuFrame& frame);

    void Construct(StatisticManager& statisticManager, StatisticSave& statisticSave, GameCaseDataConfig& catalog);
    // Once a run, after the catalog's tables are built. From then on every change is written.
    void LoadStatistic();
    void RefreshStatisticItemsUI(const BoxDropCounts& boxDrops, const CaseDropCounts& caseDrops);
    void RefreshStatisticCasesUI(const std::vector<CaseDataStatistic>& counters, int casesOpened, int boxesOpened);

    void OnDestroy() override;

private:
    void ReplaySaved();

    StatisticManager* _statisticManager = nullptr;
    StatisticSave* _statisticSave = nullptr;
    const GameCaseDataConfig* _catalog = nullptr;
    UI_ItemsStatistic* _itemsStatistic = nullptr;
    Engine::UiRect* _containerInfos = nullptr;
    Engine::Text* _allCasesAmountText = nullptr;
    Engine::Text* _allBoxesAmountText = nullptr;
    Engine::Object* _emptyState = nullptr;
    std::vector<UI_CaseInfo*> _rows;
    bool _isLoaded = false;
};

}
