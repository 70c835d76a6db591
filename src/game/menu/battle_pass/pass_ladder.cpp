/*
 * Builds the battle pass ladder, a scrolling row of level cells with a free and a gold slot apiece
 * beside a fixed legend. Initialize makes one cell per configured level, UpdateOpenLevels marks
 * the reached ones, and RefreshLockLvlsGoldPass opens the gold track. A click on a reward goes
 * from the cell through the ladder to the preview. The reached count is stored, so the row can
 * scroll to it whenever the ladder is enabled.
 */
#include "game/menu/battle_pass/pass_ladder.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "game/menu/battle_pass/pass_widgets.h"
#include "game/menu/battle_pass/reward_preview.h"

namespace Orvandel {

using namespace Engine;

namespace {

constexpr float CELL_WIDTH = 172;
constexpr float CELL_GAP = 12;
constexpr float MEDAL_SIZE = 52;
constexpr float LEGEND_WIDTH = 168;
constexpr int REACHED_LEVELS_IN_VIEW = 2;

void BuildTrackName(Widget legend, std::string_view name, std::string_view icon, Color color) {
    const auto plate = UiKit::Box(legend, Theme::PANEL, "Track").Rounded(Theme::CORNER).Flex();
    plate.Column(8).Along(Align::Center).Across(Align::Center);
    UiKit::Icon(plate, icon, 56).Tint(color);
    UiKit::Caption(plate, name).Tint(color);
}

}

UI_BattlePass_LvlCell& UI_BattlePass_LvlCell::Build(Widget parent) {
    const Widget root = parent.Child("LvlCell").Width(CELL_WIDTH).Column(CELL_GAP);
    auto& cell = root.Add<UI_BattlePass_LvlCell>();
    const Widget head = root.Child("Head").Height(MEDAL_SIZE);
    // Wider than the cell by one gap, 172 + 12 = 184, so neighbouring bars meet in an unbroken
    // line.
    cell._track = UiKit::Box(head, Theme::RAISED, "Track").Size(CELL_WIDTH + CELL_GAP, 8);
    cell._medal = UiKit::Box(head, Theme::RAISED, "Medal").Rounded().Size(MEDAL_SIZE);
    cell._textLvl = UiKit::Number(head).FontSize(26);
    cell._free = BuildSlot(root, false);
    cell._gold = BuildSlot(root, true);
    // Laid over the gold slot's button and kept until UnLockGoldLvl switches it off.
    cell._unLockGoldLvlObj = &BuildRewardLock(cell._gold.button->GetRect());
    return cell;
}

UI_BattlePass_LvlCell::Slot UI_BattlePass_LvlCell::BuildSlot(Widget cell, bool isPremium) {
    const auto tile = BuildRewardTile(cell, isPremium).Flex();
    const auto icon = UiKit::Picture(tile).Fill({20, 20, 20, 52});
    const auto caption = UiKit::Caption(tile).Tint(Theme::TEXT).Centered().DockBottom(32, {4, 12});
    // Hidden until CloseLvl shows it.
    const auto closed = UiKit::Box(tile, Theme::HUD_PLATE, "Claimed").Fill().Rounded(Theme::CORNER).Hidden();
    UiKit::CheckMark(closed, 44).At(Anchor::TOP_RIGHT, -8, -8);
    return {UiKit::Clickable(tile), icon, caption, &closed.GetObject()};
}

void UI_BattlePass_LvlCell::RefreshLvlReward(int lvl, const RewardItem* rewardFreeItem,
                                             const RewardItem* rewardGoldItem,
                                             UI_BattlePass_VisualisationPass& visualisationPass) {
    _textLvl->Format("{}", lvl);
    Show(_free, rewardFreeItem, visualisationPass);
    Show(_gold, rewardGoldItem, visualisationPass);
}

void UI_BattlePass_LvlCell::Show(const Slot& slot, const RewardItem* reward,
                                 UI_BattlePass_VisualisationPass& visualisationPass) {
    // A level may lack a reward on either track; its slot then stays in the row with no picture
    // and a dead button.
    if (!reward) {
        slot.icon->color = Theme::CLEAR;
        slot.caption->SetText("Нет награды");
        slot.button->interactable = false;
        return;
    }
    slot.icon->sprite = reward->iconReward;
    slot.caption->SetText(CaptionOf(reward->rewardType));
    // Captures the pointer, not a copy, so the reward must live as long as the cell can be
    // clicked.
    slot.button->Clicked.Listen(visualisationPass, [&visualisationPass, reward] {
        visualisationPass.RefreshPrewMenu(*reward);
        Log::Info("{}", NameOf(reward->rewardType));
    });
}

void UI_BattlePass_LvlCell::UnLockGoldLvl() {
    _unLockGoldLvlObj->SetActive(false);
    // CloseLvl reads this, so gold slots aren't ticked for a player without the gold pass.
    _isUnLockGoldPass = true;
}

// Can be repeated: UpdateOpenLevels runs it on the reached cells anew, and a cell reached before
// the purchase gets its gold tick that way.
void UI_BattlePass_LvlCell::CloseLvl() {
    _free.closePanel->SetActive(true);
    if (_isUnLockGoldPass) _gold.closePanel->SetActive(true);
    _medal->color = _track->color = Theme::GOOD;
    _textLvl->color = Theme::ON_ACTION;
}

WidgetOf<UI_BattlePass_VisualisationPass> UI_BattlePass_VisualisationPass::Build(Widget parent) {
    const Widget root = parent.Child("Ladder");
    auto& ladder = root.Add<UI_BattlePass_VisualisationPass>();
    const Widget legend = root.Child("Legend").DockLeft(LEGEND_WIDTH, {0, 0, 0, Theme::GAP}).Column(CELL_GAP);
    // Same height and gap as a cell's head, so the legend's plates line up with the slots.
    UiKit::Caption(legend, "Уровень").Centered().Height(MEDAL_SIZE);
    BuildTrackName(legend, "Бесплатно", "gift", Theme::SILVER);
    BuildTrackName(legend, "Премиум", "star", Theme::GOLD);

    const auto cells = UiKit::ScrollRow(root, CELL_GAP);
    cells.content.StretchAcross();
    ladder._scroll = cells.root.Fill({LEGEND_WIDTH + CELL_GAP, 0, 0, Theme::GAP});
    return {root.GetRect(), ladder};
}

void UI_BattlePass_VisualisationPass::Initialize() {
    GetScene().Build([this] {
        // Levels count from 1, while the cells' indices count from 0. Cells are appended, so a
        // second call would add the ladder again.
        for (int lvl = 1; const LvlBattlePass& rewards : _passConfig->LvlBattlePass) {
            _battlePassLvls.push_back(&UI_BattlePass_LvlCell::Build(*_scroll->content));
            _battlePassLvls.back()->RefreshLvlReward(lvl++, rewards.RewardItemFree, rewards.RewardItemGold, *this);
        }
    });
}

void UI_BattlePass_VisualisationPass::UpdateOpenLevels(int count) {
    const int cellCount = static_cast<int>(_battlePassLvls.size());
    const bool isInRange = count >= 0 && count <= cellCount;
    if (!isInRange) Log::Error("Індекс рівня виходить за межі: {}", count);
    // A count past the end is logged and cut to the ladder's length, which keeps the loop below
    // inside the vector: with 30 cells, 31 becomes 30.
    _reached = isInRange ? count : cellCount;
    std::for_each_n(_battlePassLvls.begin(), _reached, [](UI_BattlePass_LvlCell* cell) { cell->CloseLvl(); });
}

void UI_BattlePass_VisualisationPass::RefreshLockLvlsGoldPass(int count) {
    // Unlocked before the update, or CloseLvl would skip the gold slots of levels already reached.
    for (UI_BattlePass_LvlCell* cell : _battlePassLvls) cell->UnLockGoldLvl();
    UpdateOpenLevels(count);
    ButtonBuyObj->SetActive(false);
    BoughtMark->SetActive(true);
}

void UI_BattlePass_VisualisationPass::RefreshPrewMenu(const RewardItem& rewardItem) {
    prewMenuManager->UpdatePrewMenu(rewardItem);
}

void UI_BattlePass_VisualisationPass::OnEnable() {
    // Leaves two reached cells in view: at level 5 the offset is (5 - 2) * 184 = 552. The max
    // keeps it at zero for levels 0 to 2.
    _scroll->SetOffset(static_cast<float>(std::max(0, _reached - REACHED_LEVELS_IN_VIEW)) * (CELL_WIDTH + CELL_GAP));
}

}
