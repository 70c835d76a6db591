#pragma once

#include "engine/ui/button.h"
#include "game/data/catalog/item.h"
#include "game/menu/cards/item_card.h"

namespace Orvandel {

// One cell of an item list.
class UI_InventoryItem final : public Engine::Button {
public:
    enum class Use {
        Owned,    // a click opens the context menu and clears the new mark
        Preview,  // a mini card; a click inspects the item
        Display   // takes no clicks
    };

    // The player has looked at a new item.
    Engine::Event<> NewMarkCleared;

    static UI_InventoryItem& Build(Widget parent, std::string name, Use use);

    const ItemPtr& item() const { return _item; }
    const ItemCard& Card() const { return _card; }
    void Refresh(ItemPtr item);
    void InspectItem();

    void Refresh(const Engine::UiPlacement& placement, float seconds) override;
    void OnPointerClick(const Engine::PointerData& pointer) override;

private:
    void OpenContextMenu(Engine::Vec2 position);

    ItemCard _card;
    const GameCaseDataConfig* _catalog = nullptr;
    Engine::Object* _isNew = nullptr;
    Engine::Object* _isEquippedObj = nullptr;
    Engine::Image* _boostMark = nullptr;
    Use _use = Use::Display;
    ItemPtr _item;
    bool _hasContextMenu = false;
};

}
