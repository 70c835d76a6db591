#pragma once

#include "engine/core/sender.h"
#include "engine/ui/grid_layout.h"
#include "game/data/catalog/item.h"

namespace Orvandel {

class DataSaveLoad;
class InventoryManager;
struct MenuFrame;

// The grid of owned items. It keeps its own order, so that a cell does not jump away when its new mark is cleared.
class UI_VisualityInventor final : public Engine::Component {
public:
    Engine::VirtualGrid* grid = nullptr;
    Engine::Object* emptyState = nullptr;

    const ItemList& Items() const { return _items; }
    void CreateCellItem(ItemPtr item, int order);
    void DestroyCellItem(const ItemPtr& item);
    void SortItems();
    // Shows the items' marks as they are now.
    void RefreshCells();

private:
    ItemList _items;
};

// On the inventory page: sorts the grid when the player leaves it.
class UI_SortItemsWithoutNew final : public Engine::Component {
public:
    UI_VisualityInventor* visualityInventor = nullptr;

    void OnDisable() override;
};

// Makes the grid, the counter of new items and the inventory file follow the inventory.
class UI_InventoryManager final : public Engine::Component {
public:
    UI_VisualityInventor* VisualInventory = nullptr;
    Orvandel::DataSaveLoad* DataSaveLoad = nullptr;
    Engine::Text* AmountNewItemsText = nullptr;

    void Construct(InventoryManager& inventory) { _inventory = &inventory; }

    // Loads the saves; once per run.
    void InitializeInventory();
    void RemoveItemInInventory(Engine::Sender sender, const ItemPtr& item);
    // Also saves the inventory. The count is shown before the frame is drawn, once however many changes came.
    void RefreshAmountNewItemsText();
    void OnLateUpdate() override;

private:
    void InventoryStateChange(Engine::Sender sender);
    void LoadItemInInventory(Engine::Sender sender, const ItemPtr& item, int order);
    void AddItemInInventory(Engine::Sender sender, const ItemPtr& item, int order);
    void ItemChangeEquipped(Engine::Sender sender, const ItemPtr& item);
    void ShowAmountNewItems();

    InventoryManager* _inventory = nullptr;
    bool _isCountOwed = false;
};

UI_InventoryManager& BuildInventoryPage(const MenuFrame& frame);

}
