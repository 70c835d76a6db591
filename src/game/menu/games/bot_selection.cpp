/*
 * Lets the player choose which owned bots take part in a match, up to a limit, and passes them to
 * the games manager. RefreshItemSelect reloads the list and drops the marks, RefreshMaxBots sets
 * the limit, and clicks on cells add or remove marks. A mark is an index into the filtered list
 * _itemsInInventory, not into the inventory, so list and marks change together. Marks live on the
 * page, and cells ask for them whenever they are bound.
 */
#include "game/menu/games/bot_selection.h"

#include "engine/tween/tweens.h"
#include "game/data/catalog/game_menu_info.h"
#include "game/data/inventory/inventory_manager.h"
#include "game/menu/cards/item_card.h"
#include "game/menu/frame/menu_frame.h"
#include "game/menu/games/games_menu.h"
#include "game/menu/games/selectable_bots.h"

namespace Orvandel {

using namespace Engine;

namespace {

constexpr float FOOTER_HEIGHT = 120;

// One candidate's cell. The list reuses it for others as it scrolls, so the page keeps the marks.
class UI_ItemSelectItemInGame final : public Component {
public:
    static UiRect& Build(Widget grid, UI_MenuSelectItemsGame& page) {
        const ItemCard card = BuildItemCard(grid, "BotCell");
        auto& cell = card.Root().Add<UI_ItemSelectItemInGame>();
        cell._card = card;
        cell._page = &page;
        // The empty ring stays in place on every card. The check mark has the same size and corner
        // and is built later, so it covers the ring on a marked card.
        const auto ring = UiKit::Box(card.Root(), Theme::HUD_PLATE).Rounded().Border(Theme::MUTED, 3);
        ring.Size(48).At(Anchor::TOP_LEFT, 16, -16);
        const auto mark = UiKit::Box(card.Root(), Theme::CLEAR, "Mark").Fill();
        mark.Rounded(Theme::PANEL_CORNER).Border(Theme::GOOD, 6);
        UiKit::CheckMark(mark, 48).At(Anchor::TOP_LEFT, 16, -16);
        cell._selectedObject = &mark.GetObject();
        return UiKit::Clickable(card.Root()).OnClick(cell, &UI_ItemSelectItemInGame::ClikItem).GetRect();
    }

    // Has to run before the first Refresh, which dereferences the catalog.
    void Construct(GameCaseDataConfig& catalog) { _catalog = &catalog; }

    void Refresh(const IItem& item, int index) {
        _index = index;
        _card.Show(item.info(), *_catalog);
        _selectedObject->SetActive(_page->IsMarked(index));
    }

    // Changes no visuals itself. The overlay is set in Refresh alone, so the new mark shows when
    // the grid binds this cell again.
    void ClikItem() { _page->IsMarked(_index) ? _page->DeselectItem(_index) : _page->SelectItem(_index); }

private:
    const GameCaseDataConfig* _catalog = nullptr;
    UI_MenuSelectItemsGame* _page = nullptr;
    ItemCard _card;
    Object* _selectedObject = nullptr;
    int _index = 0;
};

}

void UI_MenuSelectItemsGame::RefreshItemSelect() {
    RefreshCountItems();
    _scroll->SetOffset(0);
    RefreshUI();
}

// Replaces the data without redrawing: the grid's count and the counter stay as they were until
// RefreshUI, which RefreshItemSelect calls afterwards.
void UI_MenuSelectItemsGame::RefreshCountItems() {
    _marked.clear();
    _itemsInInventory = UI::GamesMenu::SelectableBots::From(_inventory->GetAllItems());
    _emptyState->SetActive(_itemsInInventory.empty());
}

void UI_MenuSelectItemsGame::ShowMap(const GameMenuInfo& map) {
    _mapPicture->sprite = map.DefaultMapIco();
    _mapName->Format("{} · {}", map.NameGame(), map.NameMap());
}

void UI_MenuSelectItemsGame::RefreshMaxBots(int maxBots) {
    _maxItemsSelected = maxBots;
    RefreshUI();
}

bool UI_MenuSelectItemsGame::IsMarked(int index) const {
    return std::ranges::find(_marked, index) != _marked.end();
}

void UI_MenuSelectItemsGame::DeselectItem(int index) {
    std::erase(_marked, index);
    RefreshUI();
}

// With a limit of 3, the first three marks are taken and a fourth plays the denial and shakes the
// counter, leaving the marks alone. Duplicates are not checked here; ClikItem calls this for
// unmarked cells.
void UI_MenuSelectItemsGame::SelectItem(int index) {
    if (std::ssize(_marked) < _maxItemsSelected) {
        _marked.push_back(index);
    } else {
        UiKit::PlaySound(GetWorld(), "deny");
        // Finishes a punch that is still running, so that quick repeated clicks start from the
        // normal scale instead of adding up.
        GetTweens().Complete(_textCountSelect->GetObject());
        GetTweens().PunchScale(_textCountSelect->GetObject(), Vec3(0.3f), 0.3f);
    }
    RefreshUI();
}

void UI_MenuSelectItemsGame::RefreshUI() {
    // Called even if the number of items is the same, as it is the one call here that reaches the
    // grid and its cells.
    _grid->SetCount(static_cast<int>(_itemsInInventory.size()));
    _textCountSelect->Format("{} / {}", _marked.size(), _maxItemsSelected);
    _buttonSelect->interactable = !_marked.empty();
}

// Passes the bots in the order they were marked. The list is not empty when it comes from the
// button, which RefreshUI disables while nothing is marked.
void UI_MenuSelectItemsGame::ClickOnButtonSelect() {
    ItemList itemsSelected;
    for (const int index : _marked) itemsSelected.push_back(_itemsInInventory[static_cast<size_t>(index)]);
    _gamesMapManager->StartGame(itemsSelected);
}

UI_MenuSelectItemsGame& UI_MenuSelectItemsGame::Build(const MenuFrame& frame, GamesMapManager& gamesMapManager) {
    const PageParts parts = frame.TitledPage(MenuPage::BotSelection, "Кто за тобой погонится?");
    frame.AddBackButton(parts, MenuPage::Games);
    auto& page = parts.root.Add<UI_MenuSelectItemsGame>();
    page._gamesMapManager = &gamesMapManager;

    // The bottom inset keeps the list clear of the footer, which is docked in the same body.
    const Widget list = parts.body.Child("List").Fill({0, 0, 0, FOOTER_HEIGHT + Theme::GAP});
    const auto scroll = UiKit::VirtualScrollGrid(list, ItemCard::FULL_SIZE);
    page._scroll = scroll.root;
    page._grid = scroll.content;
    // Both callbacks refer to the component, not to a local copy, so they stay valid after Build
    // returns for as long as the page exists.
    page._grid->makeCell = [&page](UiRect& grid) -> UiRect& { return UI_ItemSelectItemInGame::Build(grid, page); };
    page._grid->bindCell = [&page](UiRect& cell, int index) {
        // The index is in range as long as the grid's count matches the list, so a reload must be
        // followed by RefreshUI before cells are bound again.
        const IItem& item = *page._itemsInInventory[static_cast<size_t>(index)];
        cell.GetObject().Require<UI_ItemSelectItemInGame>().Refresh(item, index);
    };

    const Widget empty = UiKit::EmptyState(list, "skull", "Гнаться пока некому",
                                           "Открой бокс в инвентаре: внутри твой первый некстбот.");
    UiKit::PrimaryButton(empty, "В инвентарь").OnClick(frame.Opener(MenuPage::Inventory));
    page._emptyState = &empty.GetObject();

    const auto footer = UiKit::Panel(parts.body, "Footer").DockBottom(FOOTER_HEIGHT).Row(Theme::WIDE_GAP, Theme::GAP);
    page._mapPicture = UiKit::Picture(footer).Cropped().Rounded(12).Size(156, 88);
    page._mapName = UiKit::Heading(footer).Flex();
    UiKit::Label(footer, "Выбрано").Tint(Theme::MUTED);
    page._textCountSelect = UiKit::Heading(footer).Width(130).Centered();
    const auto start = UiKit::PrimaryButton(footer, "Начать", page, &UI_MenuSelectItemsGame::ClickOnButtonSelect);
    UiKit::CaptionOf(start.Size(320, 88)).FontSize(36);
    page._buttonSelect = start;
    return page;
}

}
