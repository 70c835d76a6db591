#pragma once

#include "game/app/ui/ui_kit.h"
#include "game/data/catalog/item.h"

namespace Orvandel {

class GameMenuInfo;
class GamesMapManager;
class InventoryManager;
struct MenuFrame;

// The page on which the player marks who will chase him.
class UI_MenuSelectItemsGame final : public Engine::Component {
public:
    static UI_MenuSelectItemsGame& Build(const MenuFrame& frame, GamesMapManager& gamesMapManager);
    void Construct(InventoryManager& inventory) { _inventory = &inventory; }

    // Lists the inventory's characters, none of them marked.
    void RefreshItemSelect();
    void ShowMap(const GameMenuInfo& map);
    void RefreshMaxBots(int maxBots);

    // Candidates go by their place in the list. Selecting is refused at the limit.
    bool IsMarked(int index) const;
    void SelectItem(int index);
    void DeselectItem(int index);
    void ClickOnButtonSelect();

private:
    void RefreshCountItems();
    void RefreshUI();

    GamesMapManager* _gamesMapManager = nullptr;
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
