/*
 * Keeps the inventory page, the tab's counter of new items and the saved inventory in step with
 * the inventory. Its events reach UI_InventoryManager, which passes list changes to
 * UI_VisualityInventor and asks for saves and counts. The view holds its own ordered list, and the
 * grid's cells are filled from it by index, so each change of the list has to end in RefreshCells.
 */
#include "game/menu/inventory/inventory_view.h"

#include <utility>

#include <tuple>

#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "game/data/inventory/inventory_manager.h"
#include "game/data/saves/data_save_load.h"
#include "game/data/wallet/balance_manager.h"
#include "game/data/wallet/lvl_manager.h"
#include "game/menu/frame/menu_frame.h"
#include "game/menu/inventory/inventory_item.h"

namespace Orvandel {

using namespace Engine;

// The order is the place to insert at; a negative one or one past the end appends. With three
// items, 0 puts the new one first, while 3, 7 and -1 all put it last.
void UI_VisualityInventor::CreateCellItem(ItemPtr item, int order) {
    _items.insert(order < 0 || order > std::ssize(_items) ? _items.end() : _items.begin() + order, std::move(item));
    RefreshCells();
}

// Items are compared by pointer and only the first match goes, so of several entries sharing one
// object the others stay. An item not in the list removes nothing.
void UI_VisualityInventor::DestroyCellItem(const ItemPtr& item) {
    const auto cell = std::ranges::find(_items, item);
    if (cell != _items.end()) _items.erase(cell);
    RefreshCells();
}

// New items come first, then higher rarity values, then lower ids: a new item of rarity 1 stands
// before an old one of rarity 3. Rarity is negated because the tuple sorts upwards. Equal items
// keep their present order.
void UI_VisualityInventor::SortItems() {
    std::ranges::stable_sort(_items, {}, [](const ItemPtr& item) {
        return std::tuple(!item->state().isNew, -static_cast<int>(item->info().typeRare()), item->info().id());
    });
    RefreshCells();
}

// Also called when only marks have changed, so SetCount is relied on to fill the cells again even
// if the count is the same.
void UI_VisualityInventor::RefreshCells() {
    grid->SetCount(static_cast<int>(_items.size()));
    emptyState->SetActive(_items.empty());
}

void UI_SortItemsWithoutNew::OnDisable() {
    Log::Info("Sort");
    visualityInventor->SortItems();
}

// The handlers are connected before the saves are read, because the cells for loaded items are
// made from the load event. A second call would connect them again and give each item two cells.
void UI_InventoryManager::InitializeInventory() {
    const auto listen = [this](auto& event, auto handler) { event.Listen(*this, std::bind_front(handler, this)); };
    listen(_inventory->OnInventoryStateChangedEvent, &UI_InventoryManager::InventoryStateChange);
    listen(_inventory->ItemLoadEvent, &UI_InventoryManager::LoadItemInInventory);
    listen(_inventory->ItemAddedEvent, &UI_InventoryManager::AddItemInInventory);
    listen(_inventory->ItemRemovedEvent, &UI_InventoryManager::RemoveItemInInventory);
    listen(_inventory->OnItemStateEquippedEvent, &UI_InventoryManager::ItemChangeEquipped);
    DataSaveLoad->InitializeSaveData();
    // Once, instead of after each loaded item: counting is a walk over the whole inventory.
    ShowAmountNewItems();
}

void UI_InventoryManager::InventoryStateChange(Sender sender) {
    DataSaveLoad->SaveInventory(sender);
}

// Unlike an added item, a loaded one asks for neither a save nor a count: it comes from the save,
// and InitializeInventory counts once at the end.
void UI_InventoryManager::LoadItemInInventory(Sender, const ItemPtr& item, int order) {
    VisualInventory->CreateCellItem(item, order);
}

void UI_InventoryManager::AddItemInInventory(Sender, const ItemPtr& item, int order) {
    VisualInventory->CreateCellItem(item, order);
    RefreshAmountNewItemsText();
}

void UI_InventoryManager::ItemChangeEquipped(Sender, const ItemPtr&) {
    VisualInventory->RefreshCells();
}

void UI_InventoryManager::RemoveItemInInventory(Sender, const ItemPtr& item) {
    VisualInventory->DestroyCellItem(item);
    RefreshAmountNewItemsText();
}

// Counting walks the whole inventory, and a promo code adds thousands of items in one frame.
void UI_InventoryManager::RefreshAmountNewItemsText() {
    // Only the count waits for OnLateUpdate; the save is requested on every call. A thousand items
    // added in one frame lead to a thousand requests and one count.
    _isCountOwed = true;
    DataSaveLoad->SaveInventory(this);
}

void UI_InventoryManager::OnLateUpdate() {
    if (std::exchange(_isCountOwed, false)) ShowAmountNewItems();
}

void UI_InventoryManager::ShowAmountNewItems() {
    const int count = _inventory->CountNewItems();
    AmountNewItemsText->SetText(count > 0 ? std::to_string(count) : "");
}

UI_InventoryManager& BuildInventoryPage(const MenuFrame& frame) {
    const PageParts page = frame.TitledPage(MenuPage::Inventory, "Инвентарь");

    // These sit on the frame's root, not on the page, so that they follow the inventory and update
    // the tab's counter while the page is closed.
    auto& view = frame.root.Add<UI_VisualityInventor>();
    auto& manager = frame.root.Add<UI_InventoryManager>();
    manager.VisualInventory = &view;
    manager.DataSaveLoad = &frame.root.Add<DataSaveLoad>();
    manager.AmountNewItemsText = UiKit::Badge(frame.Tab(MenuPage::Inventory));
    // Has to be on the page itself, as closing the page is what triggers its sorting.
    page.root.Add<UI_SortItemsWithoutNew>().visualityInventor = &view;

    view.grid = UiKit::VirtualScrollGrid(page.body, ItemCard::FULL_SIZE).content;
    view.grid->makeCell = [&manager, &view](UiRect& grid) -> UiRect& {
        auto& cell = UI_InventoryItem::Build(grid, "InventoryCell", UI_InventoryItem::Use::Owned);
        // Clearing a mark leaves the list and its order alone, so the cells are only redrawn, then
        // the count and the save follow.
        cell.NewMarkCleared.Listen(manager, [&manager, &view] {
            view.RefreshCells();
            manager.RefreshAmountNewItemsText();
        });
        return cell.GetRect();
    };
    // The index points into the view's list, whose size was last given to the grid by
    // RefreshCells. Changing the list without that call would leave the two out of step.
    view.grid->bindCell = [&view](UiRect& cell, int index) {
        cell.GetObject().Require<UI_InventoryItem>().Refresh(view.Items()[static_cast<size_t>(index)]);
    };

    const Widget empty =
        UiKit::EmptyState(page.body, "inventory", "Здесь пока пусто", "Купи бокс или кейс: в каждом сидит некстбот.");
    UiKit::PrimaryButton(empty, "В магазин").OnClick(frame.Opener(MenuPage::Shop));
    view.emptyState = &empty.GetObject();
    return manager;
}

}
