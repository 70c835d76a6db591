/*
 * Declares the dialog that sells the premium track. It keeps plain pointers to the config, the
 * managers and its own widgets: Build sets the widgets, Construct sets the rest, and both must
 * have run before OpenMenu.
 */
#pragma once

#include "game/app/ui/ui_kit.h"

namespace Orvandel {

class BalanceManager;
class BattlePassManager;
class Confetti;
struct BattlePassConfig;
struct MenuFrame;

// Sells the premium track for gold.
class UI_BuyMenuBattlePass final : public Engine::Component {
public:
    static UI_BuyMenuBattlePass& Build(const MenuFrame& frame);

    void Construct(BattlePassConfig& config, BattlePassManager& battlePassManager, BalanceManager& balanceManager);
    void OpenMenu();
    void CloseMenu();
    void BuyGoldPass();

private:
    const BattlePassConfig* _config = nullptr;
    // Not owned: Construct stores addresses, so the managers must outlive the dialog.
    BattlePassManager* _battlePassManager = nullptr;
    BalanceManager* _balanceManager = nullptr;
    Engine::CanvasGroup* _canvasGroup = nullptr;
    Engine::Text* _title = nullptr;
    Engine::Text* _priceText = nullptr;
    Engine::Object* _bill = nullptr;
    Engine::Object* _shortage = nullptr;
    Engine::Button* _buttonBuy = nullptr;
    Confetti* _confetti = nullptr;
};

}
