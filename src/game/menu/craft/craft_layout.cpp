/*
 * Builds the crafting page once: a scrolling list of candidate cells on the left and the recipe
 * panel on the right. The widgets that change later are kept in fields, which RefreshFilter and
 * RefreshUI fill, so the page holds no item data until Construct and then RefreshFilter have run.
 * Cells reach the page through their owner pointer, and the grid reaches the page's candidates
 * through two callbacks.
 */
#include "game/data/inventory/inventory_manager.h"
#include "game/data/missions/task_manager.h"
#include "game/menu/craft/craft_page.h"
#include "game/menu/frame/menu_frame.h"
#include "game/menu/prize/celebration.h"

namespace Orvandel {

using namespace Engine;

namespace {

constexpr float RECIPE_WIDTH = 500;
constexpr float SLOT_SIZE = 80;
// The ten slots make two rows. Five wells of 80 with four gaps of 8 take 432 of the panel's 500.
constexpr size_t SLOTS_IN_A_ROW = 5;
const Vec2 CELL_SIZE{172, 212};

}

UI_ItemSelect& UI_ItemSelect::Build(Widget parent, UI_MenuCraft& owner) {
    const ItemCard card = BuildItemCard(parent, "CraftCell", ItemCard::Style::Mini);
    auto& cell = card.Root().Add<UI_ItemSelect>();
    cell._menuCraft = &owner;
    cell._card = card;
    // This overlay is also the cell's state: ClikItem reads whether it is active to tell a marked
    // card from an unmarked one.
    const auto mark = UiKit::Box(card.Root(), Theme::GOOD.WithAlpha(0.1f), "Selected").Fill();
    mark.Rounded(Theme::PANEL_CORNER).Border(Theme::GOOD, 5);
    UiKit::CheckMark(mark, 44).At(Anchor::TOP_LEFT, 12, -12);
    cell._selectedObject = &mark.GetObject();
    UiKit::Clickable(card.Root(), "").OnClick(cell, &UI_ItemSelect::ClikItem);
    return cell;
}

void UI_MenuCraft::BuildCandidates(Widget area) {
    const auto list = UiKit::VirtualScrollGrid(area, CELL_SIZE);
    _scroll = list.root;
    _grid = list.content;
    _grid->spacing = Vec2(Theme::GAP);
    _grid->makeCell = [this](UiRect& grid) -> UiRect& {
        return UI_ItemSelect::Build(grid, *this).GetObject().Require<UiRect>();
    };
    // A cell is reused for other candidates, so the mark is looked up by position on each binding.
    // The position must lie within _candidates, which holds because RefreshUI sets the grid's
    // count from that list.
    _grid->bindCell = [this](UiRect& cell, int position) {
        const auto index = static_cast<size_t>(position);
        cell.GetObject().Require<UI_ItemSelect>().Refresh(index, *_candidates[index], IsMarked(index), *_catalog);
    };

    const Widget empty =
        UiKit::EmptyState(area, "craft", "Таких больше нет", "Открой боксы или докупи недостающих в маркете.");
    _emptyState = &empty.GetObject();
}

void UI_MenuCraft::BuildRecipe(const MenuFrame& frame, Widget panel) {
    const Widget header = UiKit::Row(panel);
    _textFrom = UiKit::Heading(header).Flex();
    _textCountSelect = UiKit::Number(header).FontSize(Theme::HEADING.size);

    const Widget slots = UiKit::Column(panel, 8);
    // The outer loop starts rows at slots 0 and 5, and the inner one fills 0 to 4, then 5 to 9.
    // The inner loop checks no array end, so ITEMS_PER_CRAFT must stay a multiple of
    // SLOTS_IN_A_ROW.
    for (size_t first = 0; first < _slots.size(); first += SLOTS_IN_A_ROW) {
        const Widget row = UiKit::Row(slots, 8).Along(Align::Center);
        for (size_t slot = first; slot < first + SLOTS_IN_A_ROW; ++slot) {
            const auto well = UiKit::Box(row, Theme::GROUND, "Slot").Size(SLOT_SIZE).Rounded(Theme::CORNER);
            _slots[slot] = UiKit::Picture(well.Border(Theme::OUTLINE)).Fill(6);
        }
    }
    UiKit::Icon(panel, "arrow-down", 32).Tint(Theme::MUTED);

    const auto [result, accent] = UiKit::Card(panel, "Result");
    result.Flex().Clipped();
    _resultAccent = accent;
    // Built before the question mark at the same centre, so that the rays lie behind it.
    _resultRays = BuildRays(result, 420).At(Anchor::CENTER, 0, 28);
    UiKit::Display(result, "?").FontSize(140).Outlined().At(Anchor::CENTER, 0, 28);
    _textTo = UiKit::Heading(result).Outlined().At(Anchor::BOTTOM, 0, 20);

    _textHint = UiKit::Caption(panel).Centered();
    _marketButton = &UiKit::Button(panel, "Докупить в маркете").OnClick(frame.Opener(MenuPage::Market)).GetObject();
    _buttonSelect =
        UiKit::PrimaryButton(panel, "Скрафтить", *this, &UI_MenuCraft::ClickOnButtonSelect).Named("CraftButton");
}

UI_MenuCraft& UI_MenuCraft::Build(const MenuFrame& frame, UI_MenuGetItem& popup) {
    const PageParts page = frame.TitledPage(MenuPage::Craft, "Крафт");
    frame.AddBackButton(page, MenuPage::Inventory);
    UiKit::Label(page.header, "Десять одной редкости — за одного более редкого").Tint(Theme::MUTED);
    auto& craft = page.root.Add<UI_MenuCraft>();
    craft._popup = &popup;
    craft.BuildCandidates(page.body.Child("Candidates").Fill({0, 0, RECIPE_WIDTH + Theme::PADDING, 0}));
    craft.BuildRecipe(frame,
                      UiKit::Panel(page.body, "Recipe").DockRight(RECIPE_WIDTH).Column(Theme::GAP, Theme::PADDING));
    return craft;
}

}
