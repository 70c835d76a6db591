/*
 * Adds to and withdraws from the gold and silver balances through two shared helpers, which take
 * the balance by reference. Their event names the sender but neither the balance nor the amount,
 * so listeners read the values back.
 */
#include "game/data/wallet/balance_manager.h"

#include "engine/core/log.h"
#include "game/data/saturating.h"

namespace Orvandel {

using Engine::Sender;

bool BalanceManager::TryAddGold(Sender sender, int quantity) {
    return Add(sender, BalancGold, quantity);
}

bool BalanceManager::TryAddSilver(Sender sender, int quantity) {
    return Add(sender, BalanceSilver, quantity);
}

bool BalanceManager::TryRemoveGold(Sender sender, int quantity) {
    // Logged before the check, so refusals show up too. The 64-bit difference cannot overflow,
    // even for a hugely negative quantity.
    Engine::Log::Info("Gold: {}, Qality: {}, -q{}", BalancGold, quantity, std::int64_t{BalancGold} - quantity);
    return Remove(sender, BalancGold, quantity);
}

bool BalanceManager::TryRemoveSilver(Sender sender, int quantity) {
    return Remove(sender, BalanceSilver, quantity);
}

// Raises no event, unlike the helpers.
void BalanceManager::Reset() {
    BalancGold = 0;
    BalanceSilver = 0;
}

bool BalanceManager::Add(Sender sender, int& amount, int quantity) {
    amount = SaturatingAdd(amount, quantity);
    OnBalanceStateChangedEvent.Raise(sender);
    return true;
}

bool BalanceManager::Remove(Sender sender, int& amount, int quantity) {
    // With 100 held, 100 passes and leaves 0, while 101 changes nothing and raises nothing.
    if (quantity < 0 || quantity > amount) return false;
    amount -= quantity;
    OnBalanceStateChangedEvent.Raise(sender);
    return true;
}

}
