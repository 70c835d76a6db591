/*
 * Declares the dialog that sells a single item: Build makes the widgets, Construct hands over the
 * services, and only then can OpenMenu, SellItem and CloseMenu carry out a sale.
 */
#pragma once

#include "game/data/catalog/item.h"
#include "game/menu/cards/item_card.h"

namespace Orvandel {

class BalanceManager;
class InventoryManager;
struct MenuFrame;

// Sells one owned item for its cost in gold.
class UI_Sell final : public Engine::Component {
public:
    static inline Engine::Handle<UI_Sell> instance;

    static UI_Sell& Build(const MenuFrame& frame);
    void Construct(GameCaseDataConfig& catalog, BalanceManager& balance, InventoryManager& inventory);

    bool OpenMenu(ItemPtr item);
    void SellItem();
    void CloseMenu();

private:
    const GameCaseDataConfig* _catalog = nullptr;
    BalanceManager* _balance = nullptr;
    InventoryManager* _inventory = nullptr;

    Engine::CanvasGroup* _canvasGroup = nullptr;
    ItemCard _card;
    Engine::Text* _textGold = nullptr;
    Engine::Button* _sellButton = nullptr;

    // Replaced at each opening, even by null, which SellItem ignores.
    ItemPtr _item;
};

}
