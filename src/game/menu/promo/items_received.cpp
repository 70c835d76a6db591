/*
 * Builds and drives a popup that shows a list of items in a scrolling grid. RefreshUIitem stores
 * the list and sizes grid, panel and scroll area to it. OpenMenu then looks through the stored
 * list for the highest rarity, which decides the glow, confetti and sound, so the refresh has to
 * come first.
 */
#include "game/menu/promo/items_received.h"

#include "engine/scene/scene.h"
#include "game/menu/inventory/inventory_item.h"
#include "game/menu/navigation/switcher_manager.h"
#include "game/menu/prize/celebration.h"

namespace Orvandel {

using namespace Engine;

namespace {

constexpr int MAX_COLUMNS = 4;
constexpr float LEAST_WIDTH = 600;
constexpr float SIDE_MARGINS = 80;
constexpr float ROWS_IN_VIEW = 1.6f;  // a cut row shows that the list scrolls
constexpr int CONFETTI_PIECES = 60;

}

void UI_MenuGetItem::RefreshUIitem(ItemList items) {
    // bindCell reads this list by index, so it is replaced before the grid gets its new count.
    _items = std::move(items);
    const int count = static_cast<int>(_items.size());
    _grid->columns = std::clamp(count, 1, MAX_COLUMNS);
    _grid->SetCount(count);
    // There is one gap fewer than there are columns: four cells of 200 with gaps of 10 take 830,
    // and the margins make the panel 910.
    const float width = static_cast<float>(_grid->columns) * (_grid->cellSize.x + _grid->spacing.x) - _grid->spacing.x;
    _panel->GetRect().sizeDelta.x = std::max(LEAST_WIDTH, width + SIDE_MARGINS);
    // Four items still fit into one row; a fifth starts a second one and makes the view 1.6 cells
    // high.
    _scroll->GetRect().sizeDelta.y = _grid->cellSize.y * (count > MAX_COLUMNS ? ROWS_IN_VIEW : 1);
    _scroll->SetOffset(0);
}

void UI_MenuGetItem::OpenMenu() {
    SwitcherManager::ShowDialog(*_canvasGroup);
    // Starting from a fixed rarity gives an empty list a colour and a sound too. The comparison
    // relies on the enum's order.
    TypeRare best = TypeRare::camon;
    for (const ItemPtr& item : _items) best = std::max(best, item->info().typeRare());
    const Color color = GetScene().GetContainer().Resolve<GameCaseDataConfig>().ColorOf(best);
    _panel->glow.color = color.WithAlpha(0.3f);
    _confetti->Burst(color, CONFETTI_PIECES);
    UiKit::PlaySound(GetWorld(), fmt::format("win-{}", NameOf(best)));
}

void UI_MenuGetItem::CloseMenu() {
    SwitcherManager::HideDialog(*_canvasGroup);
}

UI_MenuGetItem& UI_MenuGetItem::Build(Widget parent) {
    const DialogParts dialog = UiKit::Dialog(parent, "ItemsReceived", "Получено!");
    auto& popup = dialog.root.Add<UI_MenuGetItem>();
    popup._canvasGroup = dialog.root;
    popup._panel = dialog.panel.Glow(Theme::CLEAR, Anchor::CENTER, Vec2(0.7f));
    popup._confetti = &Confetti::Build(dialog.root);
    popup._confetti->GetObject().SetSiblingIndex(1);

    const auto list = UiKit::VirtualScrollGrid(dialog.body, ItemCard::FULL_SIZE);
    popup._scroll = list.root.At(Anchor::CENTER);
    popup._grid = list.content;
    popup._grid->fillsWidth = false;
    popup._grid->horizontal = Align::Center;
    popup._grid->makeCell = [](UiRect& grid) -> UiRect& {
        return UI_InventoryItem::Build(grid, "ReceivedCell", UI_InventoryItem::Use::Display).GetRect();
    };
    popup._grid->bindCell = [&popup](UiRect& cell, int index) {
        cell.GetObject().Require<UI_InventoryItem>().Refresh(popup._items[static_cast<size_t>(index)]);
    };
    UiKit::PrimaryButton(dialog.actions, "Закрыть", popup, &UI_MenuGetItem::CloseMenu);
    return popup;
}

}
