/*
 * Shows the wallet's gold and silver, as a pair in the top bar or as a single price-style text.
 * Both widgets read the amounts from BalanceManager and redraw when it reports a change. Neither
 * keeps an amount of its own.
 */
#include "game/menu/profile/balance_widgets.h"

#include "game/data/wallet/balance_manager.h"

namespace Orvandel {

using namespace Engine;

namespace {

// Returns just the number's text; the caller keeps it and fills it in.
Text* BuildPurse(Widget row, std::string name, std::string_view coin) {
    const auto pill = UiKit::Box(row, Theme::PANEL, std::move(name)).Rounded().Border(Theme::OUTLINE);
    pill.Size(216, Theme::CONTROL_HEIGHT).Row(8, {12, 0, 28, 0});
    UiKit::Icon(pill, coin, 48);
    return UiKit::Number(pill).Flex().RightAligned();
}

}

UI_MenuBalance& UI_MenuBalance::Build(Widget row) {
    auto& balance = row.Add<UI_MenuBalance>();
    balance._textBalanceSilver = BuildPurse(row, "Silver", "silver");
    balance._textBalanceGold = BuildPurse(row, "Gold", "gold");
    return balance;
}

void UI_MenuBalance::Load() {
    _balance->OnBalanceStateChangedEvent.Listen(*this, [this](Sender) { RefreshUI(); });
    // The event tells of later changes only, so the present amounts are drawn at once.
    RefreshUI();
}

void UI_MenuBalance::RefreshUI() {
    // OnStart may come before Construct, when there is no wallet to read yet.
    if (!_balance) return;
    _textBalanceGold->Format("{}", _balance->GetGold());
    _textBalanceSilver->Format("{}", _balance->GetSilver());
}

void UI_MenuBalance::AddGold(int amount) {
    // Nothing is redrawn here: the new figure arrives through the listener set in Load.
    _balance->TryAddGold(this, amount);
}

void UI_MenuBalance::AddSilver(int amount) {
    _balance->TryAddSilver(this, amount);
}

TextWidget BalanceText::Build(Widget parent, Currency currency) {
    const auto price = UiKit::Price(parent, currency);
    auto& balance = price.Add<BalanceText>();
    balance._textBalance = price;
    balance._isGold = currency == Currency::Gold;
    return price;
}

// Uses the wallet unchecked, so Construct has to come before this.
void BalanceText::OnCreate() {
    RefreshUI();
    _balance->OnBalanceStateChangedEvent.Listen(*this, [this](Sender) { RefreshUI(); });
}

void BalanceText::RefreshUI() {
    _textBalance->Format("{}", _isGold ? _balance->GetGold() : _balance->GetSilver());
}

}
