#pragma once

#include "game/app/ui/ui_kit.h"
#include "game/data/catalog/item.h"

namespace Orvandel {

class GameMenuInfo;
class InventoryManager;
struct MenuFrame;

// The page on which the player marks who will chase him.
class UI_MenuSelectItemsGame final : public Engine::Component {
public:
    // The marked items, in marking order.
    Engine::Event<const ItemList&> Confirmed;

    static UI_MenuSelectItemsGame& Build(const MenuFrame& frame);
    void Construct(InventoryManager& inventory) { _inventory = &inventory; }

    // Lists the inventory's characters, none of them marked.
    void RefreshItemSelect(const GameMenuInfo& map);
    // Marks or unmarks a candidate; marking is refused at the map's limit.
    void ClikItem(int index);
    void ClickOnButtonSelect();

private:
    bool IsMarked(int index) const;
    void RefreshUI();

    InventoryManager* _inventory = nullptr;
    Engine::ScrollView* _scroll = nullptr;
    Engine::VirtualGrid* _grid = nullptr;
    Engine::Object* _emptyState = nullptr;
    Engine::Image* _mapPicture = nullptr;
    Engine::Text* _mapName = nullptr;
    Engine::Text* _textCountSelect = nullptr;
    Engine::Button* _buttonSelect = nullptr;

    ItemList _itemsInInventory;
    // Indices, not items: copies bought together are one object.
    std::vector<int> _marked;
    int _maxItemsSelected = 5;
};

}
