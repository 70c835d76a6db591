/*
 * Builds and refreshes the small battle pass widgets: the progress line, the reward tiles with
 * their padlock, and the home page summary. The Build methods create the widgets once and keep
 * pointers to them; Refresh then only changes texts, colours and sprites, so it can run as often
 * as the level or experience changes. The summary reuses the shared tile, lock and caption
 * functions for its free and premium sides.
 */
#include "game/menu/battle_pass/pass_widgets.h"

#include <algorithm>

#include "game/data/battle_pass/battle_pass_manager.h"

namespace Orvandel {

using namespace Engine;

namespace {

// More would be too thin to see; a longer level then fills them in proportion.
constexpr int MAX_SEGMENTS = 30;

// Turns a row into a column where the room is taller than it is wide. Add it before the layout.
class AlongLongerSide final : public UiComponent {
public:
    StackLayout* layout = nullptr;

    void Refresh(const UiPlacement&, float) override {
        // A room of 300 by 500 gives a vertical stack and one of 500 by 300 a horizontal stack.
        // Equal sides stay horizontal.
        const Vec2 size = GetRect().Size();
        layout->axis = size.y > size.x ? Axis::Vertical : Axis::Horizontal;
    }
};

}

WidgetOf<UI_BattlePass_ProgressionLine> UI_BattlePass_ProgressionLine::Build(Widget parent,
                                                                             const BattlePassConfig& config) {
    const Widget root = parent.Child("PassProgress").Height(Theme::CONTROL_HEIGHT).Row();
    auto& line = root.Add<UI_BattlePass_ProgressionLine>();
    // Refresh divides by a value from this config, so the config must outlive the line and its
    // IntervalLvls must not be zero.
    line._config = &config;
    const auto medal = UiKit::Box(root, Theme::BACKDROP_GLOW, "Level").Size(Theme::CONTROL_HEIGHT).Rounded();
    line._lvl = UiKit::Heading(medal.Border(Theme::GOLD, 4)).Fill(8).Centered();

    const Widget column = UiKit::Column(root, 8).Flex();
    const Widget captions = UiKit::Row(column);
    UiKit::Label(captions, "Уровень батл-пасса").FontSize(24).Flex();
    line._amountExperience = UiKit::Caption(captions);
    const Widget bar = column.Child("Segments").Height(14).Row(4).StretchAcross();
    // An interval of 10 makes 10 segments, while an interval of 100 stops at 30.
    for (int index = 0; index < std::min(config.IntervalLvls, MAX_SEGMENTS); ++index) {
        line._segments.push_back(UiKit::Box(bar, Theme::BUTTON, "Segment").Rounded(4).Flex());
    }
    return {root.GetRect(), line};
}

void UI_BattlePass_ProgressionLine::Refresh(int lvl, int experience) {
    _lvl->Format("{}", lvl);
    _amountExperience->Format("{}|{}", experience, _config->IntervalLvls);
    // Multiplying first keeps the fraction that integer division would lose. With 100 points to a
    // level and 30 segments, 50 points light 50 * 30 / 100 = 15, and 3 points light none because
    // 90 / 100 rounds down to 0. Up to 30 points to a level, the result equals the experience
    // itself.
    const auto lit = experience * std::ssize(_segments) / _config->IntervalLvls;
    // Repaints all segments, lit or not, so the bar also empties correctly when a new level starts
    // from low experience.
    for (int index = 0; Image * segment : _segments) segment->color = index++ < lit ? Theme::WHITE : Theme::BUTTON;
}

std::string CaptionOf(RewardType type) {
    switch (type) {
        case RewardType::Cases: return "Кейс";
        case RewardType::Boxes: return "Бокс";
        case RewardType::Exp: return "Опыт";
        case RewardType::Items: return "Персонаж";
        case RewardType::ItemsFinal: return "Легенда";
        case RewardType::Silver:
        // Both currencies leave the switch and share the amount text below, so the caption does
        // not tell them apart.
        case RewardType::Gold: break;
    }
    return fmt::format("+{}", BattlePassManager::CURRENCY_REWARD);
}

ImageWidget BuildRewardTile(Widget parent, bool isPremium) {
    const auto tile = UiKit::Box(parent, Theme::RAISED, isPremium ? "GoldReward" : "FreeReward").Rounded(Theme::CORNER);
    tile.Glow(isPremium ? Theme::GOLD.WithAlpha(0.3f) : Theme::SILVER.WithAlpha(0.14f), {0.5f, 0.1f}, Vec2(1));
    return tile.Border(isPremium ? Theme::GOLD.WithAlpha(0.55f) : Theme::BUTTON);
}

Object& BuildRewardLock(Widget tile) {
    const auto lock = UiKit::Box(tile, Theme::GROUND, "Lock").Rounded().Size(44).At(Anchor::TOP_RIGHT, -8, -8);
    UiKit::Icon(lock, "lock", 26).Tint(Theme::GOLD);
    return lock.GetObject();
}

UI_MainMenuBP& UI_MainMenuBP::Build(Widget column) {
    auto& summary = column.Add<UI_MainMenuBP>();
    UiKit::Caption(column, "Ближайшие награды");
    const Widget row = column.Child("Rewards").Flex();
    // Added ahead of the row on the next line, which creates the layout that it steers. Its layout
    // pointer has to be set before the first Refresh, which uses it unchecked.
    auto& turner = row.Add<AlongLongerSide>();
    turner.layout = &row.Row().StretchAcross().Ensure<StackLayout>();
    summary._free = BuildSide(row, false);
    summary._gold = BuildSide(row, true);
    // The lock hangs on the premium tile, so BuildSide has to fill _gold first.
    summary._lockImage = &BuildRewardLock(summary._gold.tile->GetRect());
    return summary;
}

UI_MainMenuBP::Side UI_MainMenuBP::BuildSide(Widget row, bool isPremium) {
    const auto tile = BuildRewardTile(row, isPremium).Flex();
    // The bottom inset of 88 keeps the picture clear of the reward text, which is 36 high and
    // starts 44 above the bottom edge, so it ends at 80.
    const auto picture = UiKit::Picture(tile).Fill({28, 52, 28, 88});
    const auto reward = UiKit::Label(tile).Centered().DockBottom(36, {8, 44});
    const auto track = UiKit::Caption(tile, isPremium ? "Премиум" : "Бесплатно");
    track.Tint(isPremium ? Theme::GOLD : Theme::SILVER).Centered().DockBottom(32, 14);
    const auto level = UiKit::Box(tile, Theme::GROUND, "Level").Rounded().Height(44).FitWidth().Row(6, {14, 0});
    UiKit::Caption(level.At(Anchor::TOP_LEFT, 8, -8), "ур.");
    // The values follow the field order of Side: tile, picture, level number, reward text.
    // Swapping the two texts would still compile.
    return {tile, picture, UiKit::Caption(level).Tint(Theme::TEXT), reward};
}

void UI_MainMenuBP::Refresh(const RewardItem* freeRewardItem, const RewardItem* goldRewardItem, int lvl,
                            bool isBuyGoldPass) {
    Show(_free, freeRewardItem, lvl);
    Show(_gold, goldRewardItem, lvl);
    // The lock is hidden here but never shown again, so a later call with false leaves an unlocked
    // tile unlocked.
    if (isBuyGoldPass) Unlock();
}

void UI_MainMenuBP::Show(const Side& side, const RewardItem* reward, int lvl) {
    side.textLvl->Format("{}", lvl);
    // A level without a reward keeps the previous sprite but makes it transparent, and the text
    // says that there is none.
    side.itemSprite->color = reward ? Theme::WHITE : Theme::CLEAR;
    if (reward) side.itemSprite->sprite = reward->iconReward;
    side.textReward->SetText(reward ? CaptionOf(reward->rewardType) : "Нет награды");
}

}
