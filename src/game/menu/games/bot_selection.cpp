#include "game/menu/games/bot_selection.h"

#include "engine/tween/tweens.h"
#include "game/data/catalog/game_menu_info.h"
#include "game/data/inventory/inventory_manager.h"
#include "game/menu/cards/item_card.h"
#include "game/menu/frame/menu_frame.h"
#include "game/menu/games/selectable_bots.h"

namespace Orvandel {

using namespace Engine;

namespace {

constexpr float FOOTER_HEIGHT = 120;

struct UI_ItemSelectItemInGame final : Component {
    ItemCard card;
    Object* selectedObject = nullptr;
    int index = 0;
};

UiRect& BuildCell(Widget grid, UI_MenuSelectItemsGame& page) {
    const ItemCard card = BuildItemCard(grid, "BotCell");
    auto& cell = card.Root().Add<UI_ItemSelectItemInGame>();
    cell.card = card;
    UiKit::Box(card.Root(), Theme::CLEAR).Rounded().Border(Theme::BUTTON, 4).Size(48).At(Anchor::TOP_LEFT, 16, -16);
    const auto mark = UiKit::Box(card.Root(), Theme::CLEAR, "Mark").Fill();
    mark.Rounded(Theme::PANEL_CORNER).Border(Theme::GOOD, 6);
    const auto disc = UiKit::Box(mark, Theme::GOOD).Rounded().Size(48).At(Anchor::TOP_LEFT, 16, -16);
    UiKit::Icon(disc, "check", 32).Tint(Theme::ON_ACTION);
    cell.selectedObject = &mark.GetObject();
    return UiKit::Clickable(card.Root()).OnClick([&page, &cell] { page.ClikItem(cell.index); }).GetRect();
}

}

void UI_MenuSelectItemsGame::RefreshItemSelect(const GameMenuInfo& map) {
    _marked.clear();
    _itemsInInventory = UI::GamesMenu::SelectableBots::From(_inventory->GetAllItems());
    _maxItemsSelected = map.MaxCountBots();
    _mapPicture->sprite = map.DefaultMapIco();
    _mapName->Format("{} · {}", map.NameGame(), map.NameMap());
    _emptyState->SetActive(_itemsInInventory.empty());
    _scroll->SetOffset(0);
    RefreshUI();
}

bool UI_MenuSelectItemsGame::IsMarked(int index) const {
    return std::ranges::find(_marked, index) != _marked.end();
}

void UI_MenuSelectItemsGame::ClikItem(int index) {
    if (IsMarked(index)) {
        std::erase(_marked, index);
    } else if (std::ssize(_marked) < _maxItemsSelected) {
        _marked.push_back(index);
    } else {
        UiKit::PlaySound(GetWorld(), "deny");
        GetTweens().Complete(_textCountSelect->GetObject());
        GetTweens().PunchScale(_textCountSelect->GetObject(), Vec3(0.3f), 0.3f);
    }
    RefreshUI();
}

void UI_MenuSelectItemsGame::RefreshUI() {
    _grid->SetCount(static_cast<int>(_itemsInInventory.size()));
    _textCountSelect->Format("{} / {}", _marked.size(), _maxItemsSelected);
    _buttonSelect->interactable = !_marked.empty();
}

void UI_MenuSelectItemsGame::ClickOnButtonSelect() {
    ItemList itemsSelected;
    for (const int index : _marked) itemsSelected.push_back(_itemsInInventory[static_cast<size_t>(index)]);
    Confirmed.Raise(itemsSelected);
}

UI_MenuSelectItemsGame& UI_MenuSelectItemsGame::Build(const MenuFrame& frame) {
    const PageParts parts = frame.TitledPage(MenuPage::BotSelection, "Кто за тобой погонится?");
    frame.AddBackButton(parts, MenuPage::Games);
    auto& page = parts.root.Add<UI_MenuSelectItemsGame>();

    const Widget list = parts.body.Child("List").Fill({0, 0, 0, FOOTER_HEIGHT + Theme::GAP});
    const auto scroll = UiKit::VirtualScrollGrid(list, ItemCard::FULL_SIZE);
    page._scroll = scroll.root;
    page._grid = scroll.content;
    page._grid->makeCell = [&page](UiRect& grid) -> UiRect& { return BuildCell(grid, page); };
    page._grid->bindCell = [&page, &catalog = frame.Resolve<GameCaseDataConfig>()](UiRect& rect, int index) {
        auto& cell = rect.GetObject().Require<UI_ItemSelectItemInGame>();
        cell.index = index;
        cell.card.Show(page._itemsInInventory[static_cast<size_t>(index)]->info(), catalog);
        cell.selectedObject->SetActive(page.IsMarked(index));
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
