/*
 * Shows what a tapped reward may contain. The manager builds one page per configured reward, all
 * hidden, and UpdatePrewMenu reveals the first page whose reward type matches the tapped one. A
 * page fills itself once in Refresh, either with a strip of candidate cells or, for experience and
 * currencies, with a single picture and a hint. Tapping a cell sends its item back to the page,
 * which redraws the large picture and moves the outline.
 */
#include "game/menu/battle_pass/reward_preview.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "game/menu/prize/celebration.h"

namespace Orvandel {

using namespace Engine;

namespace {

constexpr float STAGE_WIDTH = 320;
constexpr float MINI_SIZE = 96;
constexpr float RAYS_ALPHA = 0.35f;

}

UI_BattlePass_MiniItem& UI_BattlePass_MiniItem::Build(Widget parent, Color rarity) {
    const auto face = UiKit::Box(parent, Theme::RAISED, "MiniItem").Size(MINI_SIZE).Rounded(Theme::CORNER);
    auto& cell = face.Glow(rarity.WithAlpha(0.5f), Anchor::BOTTOM, Vec2(1)).Add<UI_BattlePass_MiniItem>();
    cell._face = face;
    cell._rarity = rarity;
    cell._imageItem = UiKit::Picture(face).Fill(8);
    // The handler reads the item and the page, both of which arrive later through Refresh.
    UiKit::Clickable(face).OnClick(cell, &UI_BattlePass_MiniItem::UpdatePrewMenu);
    return cell;
}

void UI_BattlePass_MiniItem::Refresh(ItemPtr item, UI_BattlePass_PrewItem& prewItemMenu) {
    // Taking a share of the item keeps it alive as long as the cell, even after the loop that made
    // it has moved on.
    _item = std::move(item);
    _prewItemMenu = &prewItemMenu;
    _imageItem->sprite = _item->info().icon();
}

void UI_BattlePass_MiniItem::UpdatePrewMenu() {
    if (_prewItemMenu) _prewItemMenu->UpdateUI(*_item);
}

void UI_BattlePass_MiniItem::MarkIfShown(const IItem& shown) {
    _face->borderColor = _rarity;
    // Compares addresses, not contents, so two cells with equal items never light up together. A
    // width of 0 removes the outline from the cell shown before.
    _face->borderWidth = _item.get() == &shown ? 4 : 0;
}

UI_BattlePass_PrewItem& UI_BattlePass_PrewItem::Build(Widget parent, const GameCaseDataConfig& catalog) {
    // Starts hidden, so that pages do not cover one another or the invitation before a reward is
    // tapped.
    const Widget root = parent.Child("RewardPreview").Fill().Hidden();
    auto& page = root.Add<UI_BattlePass_PrewItem>();
    page._catalog = &catalog;
    const Widget stage = root.Child("Stage").DockLeft(STAGE_WIDTH, Theme::BORDER).Clipped();
    page._rays = BuildRays(stage, STAGE_WIDTH).Tint(Theme::GOLD.WithAlpha(RAYS_ALPHA));
    page._prewImage = UiKit::Picture(stage).Fill({40, Theme::WIDE_GAP});

    // The left inset is the stage width plus a gap, which starts the text column to the right of
    // the picture.
    const Widget column = root.Child("About").Fill({STAGE_WIDTH + Theme::GAP, 0, Theme::WIDE_GAP, 0});
    column.Column(0).Along(Align::Center);
    page._nameText = UiKit::Heading(column);
    page._textThisPage = UiKit::Caption(column).FontSize(24);
    const auto cells = UiKit::ScrollRow(column, 12);
    cells.root.Height(MINI_SIZE + Theme::GAP);
    // Cells go into the content of the scroll row. GenerationExpSilverPrew later climbs from here
    // to the ScrollView to hide the whole strip.
    page._container = &cells.content.Across(Align::End).GetRect();
    return page;
}

void UI_BattlePass_PrewItem::Refresh(const RewardItem& rewardItem) {
    // Stored before the switch because the Generation methods read it, as does rewardType().
    _rewardItem = &rewardItem;
    _textThisPage->Format("{}: выпадет один из этих", rewardItem.nameReward);
    // Call Refresh once per page: the Generation methods append cells and hints without removing
    // earlier ones.
    switch (rewardItem.rewardType) {
        case RewardType::Cases: return GenerationCasesPrew();
        case RewardType::Boxes: return GenerationBoxePrew();
        case RewardType::Items:
        case RewardType::ItemsFinal: return GenerationItemsPrew();
        case RewardType::Exp:
        case RewardType::Silver:
        case RewardType::Gold: return GenerationExpSilverPrew();
    }
}

// The template can be defined here and not in the header because the methods that use it are in
// this file too.
template <class Info>
void UI_BattlePass_PrewItem::GenerationPrew(const std::vector<const Info*>& candidates) {
    for (const Info* candidate : candidates) {
        const ItemPtr item = std::make_shared<Item>(*candidate);
        _cells.push_back(&UI_BattlePass_MiniItem::Build(*_container, _catalog->ColorOf(item->info().typeRare())));
        _cells.back()->Refresh(item, *this);
        // Runs after the cell has joined _cells, so that it gets its outline as well. Each pass
        // replaces the one before, which leaves the last candidate on show: of three, the third.
        // An empty list adds no cells and sets neither picture nor name.
        UpdateUI(*item);
    }
}

void UI_BattlePass_PrewItem::GenerationCasesPrew() {
    GenerationPrew(_catalog->casesDatas);
}

void UI_BattlePass_PrewItem::GenerationBoxePrew() {
    GenerationPrew(_catalog->boxesDatas);
}

void UI_BattlePass_PrewItem::GenerationItemsPrew() {
    GenerationPrew(_rewardItem->itemInfos);
}

void UI_BattlePass_PrewItem::GenerationExpSilverPrew() {
    // There is nothing to choose from here, so the reward's own name and icon fill the page.
    UpdateUI(_rewardItem->nameReward, _rewardItem->iconReward);
    // Refresh has just written the line about one of several items, which does not fit a fixed
    // reward, so it is hidden together with the empty strip.
    _textThisPage->GetObject().SetActive(false);
    _container->GetObject().GetInParent<ScrollView>()->GetObject().SetActive(false);
    UiKit::Hint(*_nameText->GetRect().ParentRect(), "Награда придёт сама, как только наберёшь уровень.");
}

void UI_BattlePass_PrewItem::UpdateUI(const IItem& item) {
    const IItemInfo& info = item.info();
    UpdateUI(fmt::format("{} {}", info.title(), NameOf(info.typeRare())), info.icon());
    // The colour of the rarity replaces the gold set by Build, and the same alpha is applied again
    // so that the rays stay faint.
    _rays->color = _catalog->ColorOf(info.typeRare()).WithAlpha(RAYS_ALPHA);
    // All cells are told, not just the tapped one, because the cell shown before has to lose its
    // outline.
    for (UI_BattlePass_MiniItem* cell : _cells) cell->MarkIfShown(item);
}

void UI_BattlePass_PrewItem::UpdateUI(std::string_view title, const Sprite* icon) {
    _prewImage->sprite = icon;
    _nameText->SetText(title);
}

WidgetOf<UI_BattlePass_PrewMenuManager> UI_BattlePass_PrewMenuManager::Build(Widget parent) {
    const auto panel = UiKit::Panel(parent, "Preview");
    auto& manager = panel.Add<UI_BattlePass_PrewMenuManager>();
    const Widget invitation = panel.Child("Invitation").Fill().Row(Theme::PADDING).Along(Align::Center);
    UiKit::Icon(invitation, "gift", 120).Tint(Theme::BUTTON);
    const Widget lines = UiKit::Column(invitation, 8);
    UiKit::Heading(lines, "Что там внутри?");
    UiKit::Label(lines, "Нажми на любую награду, чтобы рассмотреть её.").Tint(Theme::MUTED);
    manager._invitation = &invitation.GetObject();
    return {panel.GetRect(), manager};
}

void UI_BattlePass_PrewMenuManager::Construct(BattlePassConfig& passConfig, GameCaseDataConfig& catalog) {
    _passConfig = &passConfig;
    _catalog = &catalog;
}

// Needs Construct first, for the rewards and the catalog. A second call would append a second set
// of pages.
void UI_BattlePass_PrewMenuManager::Initialize() {
    GetScene().Build([this] {
        for (const RewardItem* reward : _passConfig->Rewards) {
            _listPrewMenu.push_back(&UI_BattlePass_PrewItem::Build(GetObject(), *_catalog));
            // Gives the page its reward at once, since the search in UpdatePrewMenu reads the
            // reward type of the pages in the list.
            _listPrewMenu.back()->Refresh(*reward);
        }
    });
}

void UI_BattlePass_PrewMenuManager::UpdatePrewMenu(const RewardItem& rewardItem) {
    // Hiding all pages first means that the one shown before needs no tracking.
    for (UI_BattlePass_PrewItem* page : _listPrewMenu) page->GetObject().SetActive(false);
    // Matches by type and takes the first hit, so two rewards of the same type lead to the same
    // page. Without a match the invitation comes back.
    const auto page = std::ranges::find(_listPrewMenu, rewardItem.rewardType, &UI_BattlePass_PrewItem::rewardType);
    _invitation->SetActive(page == _listPrewMenu.end());
    if (page == _listPrewMenu.end()) return;
    (*page)->GetObject().SetActive(true);
    Log::Info("Нажал на лвл бп!");
}

}
