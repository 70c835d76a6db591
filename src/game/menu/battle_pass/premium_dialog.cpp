/*
 * Builds and runs the dialog that sells the premium track for gold. Build lays out the perks, the
 * bill and the buttons; Construct must then supply the config and both managers before the dialog
 * is opened, as OpenMenu and BuyGoldPass use them unchecked. OpenMenu compares the balance with
 * the price, and BuyGoldPass takes the gold, unlocks the pass and turns the same dialog into a
 * success message.
 */
#include "game/menu/battle_pass/premium_dialog.h"

#include "game/data/battle_pass/battle_pass_manager.h"
#include "game/data/wallet/balance_manager.h"
#include "game/menu/frame/menu_frame.h"
#include "game/menu/prize/celebration.h"
#include "game/menu/profile/balance_widgets.h"

namespace Orvandel {

using namespace Engine;

namespace {

constexpr const char* PERKS[] = {
    "Вторая награда на каждом уровне",
    "За пройденные уровни — сразу",
    "Премиум-задания приносят опыт",
};

Widget BuildBillLine(Widget bill, std::string_view caption) {
    const Widget line = UiKit::Row(bill);
    // The caption takes the free width of the row, so the value that the caller adds next ends up
    // at the far side.
    UiKit::Label(line, caption).Tint(Theme::MUTED).Flex();
    return line;
}

}

UI_BuyMenuBattlePass& UI_BuyMenuBattlePass::Build(const MenuFrame& frame) {
    const DialogParts dialog = UiKit::Dialog(frame.dialogs, "PremiumDialog", "Премиум батл-пасса", 680);
    dialog.panel.Glow(Theme::GOLD.WithAlpha(0.16f), {0.5f, 0.8f}, {0.7f, 0.5f});
    auto& menu = dialog.root.Add<UI_BuyMenuBattlePass>();
    menu._canvasGroup = dialog.root;
    menu._title = dialog.title;

    const Widget stage = dialog.body.Child("Stage").Height(200);
    BuildRays(stage, 260).Tint(Theme::GOLD.WithAlpha(0.4f));
    UiKit::Icon(stage, "star", 144).Tint(Theme::GOLD);
    for (const char* perk : PERKS) {
        const Widget line = UiKit::Row(dialog.body);
        UiKit::Icon(line, "check", 32).Tint(Theme::GOOD);
        UiKit::Label(line, perk).Flex();
    }

    const auto bill = UiKit::Box(dialog.body, Theme::GROUND, "Bill").Rounded(Theme::CORNER).FitHeight();
    // The price, the balance and the shortage note are children of this box, so hiding it after
    // the purchase removes all three.
    menu._bill = &bill.Column(12, Theme::WIDE_GAP).GetObject();
    menu._priceText = UiKit::Price(BuildBillLine(bill, "Цена"), Currency::Gold).Tint(Theme::GOLD);
    BalanceText::Build(BuildBillLine(bill, "У тебя"), Currency::Gold);
    const auto shortage = UiKit::Caption(bill, "Не хватает золота. Продай кого-нибудь из инвентаря.");
    menu._shortage = &shortage.Tint(Theme::DANGER).Wrapped().GetObject();

    UiKit::Button(dialog.actions, "Закрыть", menu, &UI_BuyMenuBattlePass::CloseMenu);
    menu._buttonBuy =
        UiKit::PrimaryButton(dialog.actions, "Купить", menu, &UI_BuyMenuBattlePass::BuyGoldPass).Named("BuyPremium");
    menu._confetti = &Confetti::Build(dialog.root);
    return menu;
}

void UI_BuyMenuBattlePass::Construct(BattlePassConfig& config, BattlePassManager& battlePassManager,
                                     BalanceManager& balanceManager) {
    _config = &config;
    _battlePassManager = &battlePassManager;
    _balanceManager = &balanceManager;
}

void UI_BuyMenuBattlePass::OpenMenu() {
    SwitcherManager::ShowDialog(*_canvasGroup);
    UiKit::PlaySound(GetWorld(), "open");
    _priceText->Format("{}", _config->Cost);
    // Checked anew on each opening, since the balance may have changed. A balance equal to the
    // price is enough: with a cost of 500, 500 gold enables the button and 499 shows the shortage
    // note instead.
    _buttonBuy->interactable = _balanceManager->GetGold() >= _config->Cost;
    _shortage->SetActive(!_buttonBuy->interactable);
}

void UI_BuyMenuBattlePass::CloseMenu() {
    SwitcherManager::HideDialog(*_canvasGroup);
}

void UI_BuyMenuBattlePass::BuyGoldPass() {
    // The order matters: the ownership test comes first, so a second press on an owned pass
    // returns before any gold is taken. The pass is unlocked only after the removal has succeeded.
    if (_battlePassManager->isBuyGoldPass() || !_balanceManager->TryRemoveGold(this, _config->Cost)) return;
    _battlePassManager->BuyGoldPass();
    // OpenMenu does not bring the button, the bill or the old title back, so the dialog keeps its
    // success state if it is opened again.
    _buttonBuy->GetObject().SetActive(false);
    _bill->SetActive(false);
    _title->SetText("Премиум открыт!");
    _confetti->Burst(Theme::GOOD, Confetti::MAX_PIECES);
    UiKit::PlaySound(GetWorld(), "level-up");
}

}
