#pragma once

#include "game/app/ui/ui_kit.h"

namespace Orvandel {

class BalanceManager;

// The gold and silver of the top bar.
class UI_MenuBalance final : public Engine::Component {
public:
    static UI_MenuBalance& Build(Widget row);

    void Construct(BalanceManager& balance) { _balance = &balance; }
    // From now on it follows the wallet.
    void Load();
    void RefreshUI();
    void AddGold(int amount);
    void AddSilver(int amount);

    void OnStart() override { RefreshUI(); }

private:
    BalanceManager* _balance = nullptr;
    Engine::Text* _textBalanceGold = nullptr;
    Engine::Text* _textBalanceSilver = nullptr;
};

// One currency of the wallet, with its coin.
class BalanceText final : public Engine::Component {
public:
    static TextWidget Build(Widget parent, Currency currency);

    void Construct(BalanceManager& balance) { _balance = &balance; }
    void RefreshUI();

    void OnCreate() override;

private:
    BalanceManager* _balance = nullptr;
    Engine::Text* _textBalance = nullptr;
    bool _isGold = false;
};

}
