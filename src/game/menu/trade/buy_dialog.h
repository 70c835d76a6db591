#pragma once

#include <cstdint>

#include "game/data/catalog/item.h"
#include "game/menu/cards/item_card.h"

namespace Orvandel {

class BalanceManager;
class InventoryManager;
struct MenuFrame;

// Sells cases for gold, boxes for silver, and market items for gold plus a fee.
class UI_Buy final : public Engine::Component {
public:
    static constexpr int MARKET_FEE = 20;  // gold, once per purchase
    static constexpr int MAX_AMOUNT = 20;
    static inline Engine::Handle<UI_Buy> instance;

    // The parents of the opening screens, which close when the dialog opens.
    Engine::Object* CaseSceneContainer = nullptr;
    Engine::Object* BoxSceneContainer = nullptr;

    static UI_Buy& Build(const MenuFrame& frame);
    void Construct(GameCaseDataConfig& catalog, BalanceManager& balance, InventoryManager* inventory);

    bool OpenMenu(const ICaseInfo* info);
    bool OpenMenu(const IBoxInfo* info);
    bool OpenMenu(const ItemPtr& item);
    void Buy();
    void CloseMenu();

private:
    bool Open(ItemPtr offer);
    void CloseAllScenesBoxCase();
    void RefreshAmount();
    void RefreshAmountInputFiled(const std::string& text);
    bool IsSilver() const { return _offer->info().typeRare() == TypeRare::box; }
    int Fee() const { return _offer->itemCase() ? 0 : MARKET_FEE; }
    // Wider than the wallet, so that a huge price stays huge.
    std::int64_t TotalCost() const { return std::int64_t{_amount} * _offer->info().cost() + Fee(); }
    bool CanAfford() const;
    void HandlePurchase(std::int64_t totalCost, bool isSilver);
    bool TryRemoveCurrency(std::int64_t totalCost, bool isSilver);
    void AddItemToInventory(const ItemPtr& item);

    const GameCaseDataConfig* _catalog = nullptr;
    BalanceManager* _balance = nullptr;
    InventoryManager* _inventory = nullptr;

    Engine::CanvasGroup* _canvasGroup = nullptr;
    ItemCard _card;
    Engine::Slider* _slider = nullptr;
    Engine::InputField* _inputField = nullptr;
    Engine::Text* _textGold = nullptr;
    Engine::Image* _coin = nullptr;
    Engine::Object* _textFee = nullptr;
    Engine::Object* _textNotEnough = nullptr;
    Engine::Button* _buttonBuy = nullptr;

    ItemPtr _offer;
    int _amount = 1;
};

}
