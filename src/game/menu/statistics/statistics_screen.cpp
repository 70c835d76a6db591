/*
 * Builds the statistics page and ties the statistics manager to the save. `LoadStatistic` reads
 * the save, replays it into the manager, and then listens to the manager's two events. From there
 * each event redraws its part of the page and hands the new counts to the save. `Construct` must
 * come before the load, since the load uses all three of its pointers.
 */
#include "game/menu/statistics/statistics_screen.h"

#include <functional>

#include "game/data/statistics/statistic_save.h"
#include "game/menu/frame/menu_frame.h"

namespace Orvandel {

using namespace Engine;

namespace {

Text* BuildTotal(Widget parent, std::string_view caption) {
    const Widget row = UiKit::Row(parent, 10);
    UiKit::Label(row, caption).Tint(Theme::MUTED);
    return UiKit::Number(row, "0");
}

}

UI_CaseInfo& UI_CaseInfo::Build(Widget parent) {
    const auto face = UiKit::Box(parent, Theme::RAISED, "CaseInfo").Rounded(Theme::CORNER).Row(12, {12, 0, 20, 0});
    auto& row = face.Add<UI_CaseInfo>();
    row._iconImage = UiKit::Picture(face).Size(64);
    row._titleText = UiKit::Label(face).FontSize(24).Flex();
    row._amountText = UiKit::Number(face);
    return row;
}

void UI_CaseInfo::Refresh(const CaseDataStatistic& counter) {
    const LootContainerConfig* container = counter.caseInfo;
    // The case has priority and the box is the fallback. A counter with neither leaves the row as
    // it was.
    if (!container) container = counter.boxInfo;
    if (!container) return;
    _titleText->Format("{} '{}'", counter.caseInfo ? "CASE" : "BOXE", container->title());
    _amountText->Format("{}", counter.amount);
    _iconImage->sprite = container->icon();
}

UI_Statistic& UI_Statistic::Build(Widget area, const MenuFrame& frame) {
    auto& screen = frame.root.Add<UI_Statistic>();
    area.Column(Theme::WIDE_GAP);
    const Widget charts = area.Child("Charts").Height(304).Row(Theme::WIDE_GAP).StretchAcross();
    screen._itemsStatistic = &UI_ItemsStatistic::Build(charts, frame.Resolve<GameCaseDataConfig>());

    const auto panel = UiKit::Panel(area, "Openings").Flex().Column(Theme::GAP, Theme::WIDE_GAP);
    const Widget header = UiKit::Row(panel, Theme::PADDING);
    UiKit::Heading(header, "Открыто").FontSize(32).Flex();
    screen._allBoxesAmountText = BuildTotal(header, "Боксов");
    screen._allCasesAmountText = BuildTotal(header, "Кейсов");

    const Widget list = panel.Child("List").Flex();
    const auto grid = UiKit::ScrollGrid(list, {420, 68});
    grid.content->spacing = Vec2(12);
    // The rows are not built here: `RefreshStatisticCasesUI` adds them under this grid as counters
    // appear.
    screen._containerInfos = &grid.content.GetRect();
    screen._emptyState =
        &UiKit::EmptyState(list, "stats", "Считать пока нечего", "Открой бокс или кейс, и он появится здесь.")
             .GetObject();
    return screen;
}

void UI_Statistic::Construct(StatisticManager& statisticManager, StatisticSave& statisticSave,
                             GameCaseDataConfig& catalog) {
    _statisticManager = &statisticManager;
    _statisticSave = &statisticSave;
    _catalog = &catalog;
}

void UI_Statistic::LoadStatistic() {
    _statisticSave->Load();
    // The replay comes before the listeners are attached. A handler called halfway through would
    // pass half-filled counters to the very save that is being read.
    ReplaySaved();
    // Set after the load and the replay, so if either throws, the flag stays false and `OnDestroy`
    // does not write over the file.
    _isLoaded = true;

    StatisticManager& manager = *_statisticManager;
    manager.ChangeStatisticItems.Listen(*this, std::bind_front(&UI_Statistic::RefreshStatisticItemsUI, this));
    manager.ChangeStatisticCases.Listen(*this, std::bind_front(&UI_Statistic::RefreshStatisticCasesUI, this));
    // The replay ran with no listener attached, so these two calls draw its result for the first
    // time.
    RefreshStatisticItemsUI(manager.GetAmountItemsBox(), manager.GetAmountItemsCase());
    RefreshStatisticCasesUI(manager.GetInfos(), manager.CasesAmount(), manager.BoxesAmount());
}

void UI_Statistic::ReplaySaved() {
    for (const CasesStatisticSave& saved : _statisticSave->caseInfos) {
        // Cases are looked up first, then boxes. An id that the catalog has in neither table is
        // dropped, so a container removed from the catalog does not stop the load.
        if (const CasesData* savedCase = _catalog->FindCaseId(saved.id)) {
            _statisticManager->AddAmount(this, *savedCase, saved.count);
        } else if (const BoxData* savedBox = _catalog->FindBoxId(saved.id)) {
            _statisticManager->AddAmount(this, *savedBox, saved.count);
        }
    }
    const auto& [boxDrops, caseDrops] = _statisticSave->InfoAmountStatistic;
    // A count's place in the saved array is the index it is loaded under, so reordering the array
    // would move drops to another rarity.
    for (int index = 0; const int amount : boxDrops) _statisticManager->LoadAmountItemBox(index++, amount);
    for (int index = 0; const int amount : caseDrops) _statisticManager->LoadAmountItemCase(index++, amount);
}

void UI_Statistic::RefreshStatisticItemsUI(const BoxDropCounts& boxDrops, const CaseDropCounts& caseDrops) {
    _itemsStatistic->Refresh(boxDrops, caseDrops);
    // Drawing and saving share this handler, so the save gets the same counts that the rings show.
    _statisticSave->RefreshSaveAllAmount(boxDrops, caseDrops);
}

void UI_Statistic::RefreshStatisticCasesUI(const std::vector<CaseDataStatistic>& counters, int casesOpened,
                                           int boxesOpened) {
    _statisticSave->RefreshSaveCasesStatistic(counters);
    // Counters are only ever added, so the rows are reused.
    GetScene().Build([&] {
        while (_rows.size() < counters.size()) _rows.push_back(&UI_CaseInfo::Build(*_containerInfos));
    });
    // There is now at least one row for each counter, and row i shows counter i. With 3 rows and 5
    // counters, two rows are built and all five are refreshed.
    for (size_t index = 0; index < counters.size(); ++index) _rows[index]->Refresh(counters[index]);
    _emptyState->SetActive(counters.empty());
    _allCasesAmountText->Format("{}", casesOpened);
    _allBoxesAmountText->Format("{}", boxesOpened);
}

void UI_Statistic::OnDestroy() {
    // For the play time. Before the load it would wipe the file.
    if (_isLoaded) _statisticSave->Save();
}

}
