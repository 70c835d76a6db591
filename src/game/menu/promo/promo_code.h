#pragma once

#include <string>

#include "game/app/ui/ui_kit.h"
#include "game/data/catalog/game_case_data_config.h"
#include "game/data/catalog/item.h"

namespace Engine {
class Preferences;
}

namespace Orvandel {

class InventoryManager;
class UI_MenuGetItem;
struct MenuFrame;

// Asks the server what a code is worth. It lives on the menu's root, so a request outlasts the page it was sent from.
class PromoCodeActivation final : public Engine::Component {
public:
    // Stored in the preferences under the code's own text.
    static constexpr int REDEEMED = 5;

    // The panel goes into `parent`, a column.
    static PromoCodeActivation& Build(const MenuFrame& frame, Widget parent, UI_MenuGetItem& popup);
    void Construct(GameCaseDataConfig& catalog, InventoryManager& inventory, Engine::Preferences& preferences);

    void ActivatePromo();
    // The waiting indicator, or else the error text.
    void RefreshLoadingStatus(bool isLoadig);

private:
    Engine::Routine Redeem(std::string promoCode);
    bool MayAsk(const std::string& promoCode) const;
    void Grant(const std::string& promoCode, const ItemList& items);

    const GameCaseDataConfig* _catalog = nullptr;
    InventoryManager* _inventory = nullptr;
    Engine::Preferences* _preferences = nullptr;
    std::string _baseUrl;

    Engine::InputField* _inputFieldPromo = nullptr;
    Engine::Object* _loadingObj = nullptr;
    Engine::Object* _textErrorPromo = nullptr;
    Engine::Button* _button = nullptr;
    UI_MenuGetItem* _popup = nullptr;
};

}
