#pragma once

#include <array>

#include "game/data/catalog/item.h"
#include "game/menu/cards/item_card.h"

namespace Orvandel {

class InventoryManager;
class TaskManager;
class UI_MenuGetItem;
struct MenuFrame;

// Turns ten items of one rarity into one of the next. What is marked is a cell, not an item: copies bought together
// are one object, and each of them counts.
class UI_MenuCraft final : public Engine::Component {
public:
    static constexpr size_t ITEMS_PER_CRAFT = 10;

    static UI_MenuCraft& Build(const MenuFrame& frame, UI_MenuGetItem& popup);
    void Construct(GameCaseDataConfig& catalog, InventoryManager& inventory, TaskManager& tasks);

    // Lists the owned items of that rarity, none of them marked.
    void RefreshFilter(TypeRare typeRare);
    // Both take the index of a candidate.
    void SelectItem(size_t index);
    void DeselectItem(size_t index);
    bool IsFull() const { return _marked.size() == ITEMS_PER_CRAFT; }
    void ClickOnButtonSelect();

private:
    bool IsMarked(size_t index) const;
    bool OwnsMarkedItems() const;
    void RefreshUI();
    void BuildCandidates(Widget area);
    void BuildRecipe(const MenuFrame& frame, Widget panel);

    const GameCaseDataConfig* _catalog = nullptr;
    InventoryManager* _inventory = nullptr;
    TaskManager* _tasks = nullptr;
    UI_MenuGetItem* _popup = nullptr;

    Engine::ScrollView* _scroll = nullptr;
    Engine::VirtualGrid* _grid = nullptr;
    Engine::Object* _emptyState = nullptr;
    std::array<Engine::Image*, ITEMS_PER_CRAFT> _slots{};
    Engine::Text* _textFrom = nullptr;
    Engine::Text* _textTo = nullptr;
    Engine::Image* _resultAccent = nullptr;
    Engine::Image* _resultRays = nullptr;
    Engine::Text* _textHint = nullptr;
    Engine::Text* _textCountSelect = nullptr;
    Engine::Object* _marketButton = nullptr;
    Engine::Button* _buttonSelect = nullptr;

    TypeRare _typeRare = TypeRare::camon;
    ItemList _candidates;
    std::vector<size_t> _marked;  // indices of candidates, in the order of marking
};

// One cell of the list. It shows whichever candidate scrolls into its place.
class UI_ItemSelect final : public Engine::Component {
public:
    static UI_ItemSelect& Build(Widget parent, UI_MenuCraft& owner);
    void Refresh(size_t index, const IItem& item, bool isSelect, const GameCaseDataConfig& catalog);
    void ClikItem();

private:
    UI_MenuCraft* _menuCraft = nullptr;
    ItemCard _card;
    Engine::Object* _selectedObject = nullptr;
    size_t _index = 0;
};

}
