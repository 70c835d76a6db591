#pragma once

#include "engine/core/event.h"
#include "engine/core/sender.h"

namespace Orvandel {

// The wallet.
class BalanceManager {
public:
    int BalancGold = 0;
    int BalanceSilver = 0;
    // After every add, even of nothing, and every accepted withdrawal.
    Engine::Event<Engine::Sender> OnBalanceStateChangedEvent;

    int GetGold() const { return BalancGold; }
    int GetSilver() const { return BalanceSilver; }

    bool TryAddGold(Engine::Sender sender, int quantity);
    bool TryAddSilver(Engine::Sender sender, int quantity);
    // Refuse a negative quantity, and more than the wallet holds.
    bool TryRemoveGold(Engine::Sender sender, int quantity);
    bool TryRemoveSilver(Engine::Sender sender, int quantity);
    void Reset();

private:
    bool Add(Engine::Sender sender, int& amount, int quantity);
    bool Remove(Engine::Sender sender, int& amount, int quantity);
};

}
