/*
 * Drives the buy and sell dialogs through a running menu and compares wallet, items and toast
 * before and after. A dialog is opened either by clicking through the tabs or directly with
 * OpenMenu, which can hand it an item that the menu would not offer. A refused trade must leave
 * money and items as they were and the dialog open, while a finished one closes it and raises the
 * toast that the helper reads.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/ui/text.h"
#include "game/data/catalog/game_case_data_config.h"
#include "game/menu/menu_game.h"
#include "game/menu/trade/buy_dialog.h"
#include "game/menu/trade/notification.h"
#include "game/menu/trade/sell_dialog.h"

namespace Orvandel {
namespace {

using namespace Testing;

// The toast's title and price, or nothing while no toast is up.
std::optional<std::pair<Engine::Text*, Engine::Text*>> Toast(MenuGame& game) {
    const UI_NotificationObj* toast = game.Shown<UI_NotificationObj>();
    if (!toast) return std::nullopt;
    const std::vector<Engine::Text*> texts = toast->GetObject().GetAllInChildren<Engine::Text>();
    return std::pair(texts.at(0), texts.at(1));
}

TEST(BuyDialog, ChargesTheRightCurrencyOrChangesNothing) {
    const CasesData caseInfo({.cost = 100});
    const BoxData box({.cost = 500});
    const BoxData dearBox({.cost = 1 << 30});
    const ItemInfo character({.cost = 40});
    const struct {
        const char* what;
        ItemPtr offer;
        int amount, silver, gold;
        int silverLeft, goldLeft;
        bool isBought;
        const char* toastPrice;  // without the fee
        TypeRare toastColour;
    } cases[] = {
        {"cases", std::make_shared<Item>(caseInfo), 3, 7, 350, 7, 50, true, "300", TypeRare::cas},
        {"a box, to the last coin", std::make_shared<Item>(box), 1, 500, 9, 0, 9, true, "500", TypeRare::box},
        {"a coin short", std::make_shared<Item>(box), 1, 499, 999, 499, 999, false},
        {"one fee for two", std::make_shared<Item>(character), 2, 0, 101, 0, 1, true, "80", TypeRare::cas},
        {"short of the fee", std::make_shared<Item>(character), 2, 0, 99, 0, 99, false},
        {"a total that wraps to nothing", std::make_shared<Item>(dearBox), 4, INT_MAX, 0, INT_MAX, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MenuGame game({.silver = c.silver, .gold = c.gold});
        UI_Buy::instance->OpenMenu(c.offer);
        for (int more = 1; more < c.amount; ++more) game.Click("#MoreButton");
        game.Wait(0.5);
        EXPECT_EQ(game.IsVisible("Недостаточно средств"), !c.isBought);
        game.Play({"#BuyButton"});
        EXPECT_EQ(game.Wallet().GetSilver(), c.silverLeft);
        EXPECT_EQ(game.Wallet().GetGold(), c.goldLeft);
        EXPECT_EQ(std::ssize(game.Items()), c.isBought ? c.amount : 0);
        EXPECT_EQ(game.IsVisible("Покупка"), !c.isBought);
        const auto toast = Toast(game);
        ASSERT_EQ(toast.has_value(), c.isBought);
        // A refusal has no toast to compare, and its row leaves toastPrice null.
        if (!toast) continue;
        EXPECT_EQ(toast->second->GetText(), c.toastPrice);
        EXPECT_EQ(toast->first->color, game.Get<GameCaseDataConfig>().ColorOf(c.toastColour));
    }
}

TEST(BuyDialog, ClampsATypedAmountAndForgetsItWhenClosed) {
    MenuGame game({});
    game.Play({"#ShopTab", "#ShopTile", "Купить", "#AmountInput"});
    // The tile costs 100, so a typed 99 must show the total for MAX_AMOUNT. That total must be
    // gone when the dialog is opened again.
    game.Send(Engine::TextEvent{"99"});
    game.SetKey(Engine::Key::Enter, true);
    EXPECT_TRUE(game.IsVisible(std::to_string(UI_Buy::MAX_AMOUNT * 100)));
    game.Play({"Отмена", "#ShopTile", "Купить"});
    EXPECT_FALSE(game.IsVisible(std::to_string(UI_Buy::MAX_AMOUNT * 100)));
}

TEST(SellDialog, PaysOnceAndOnlyForAnOwnedItem) {
    MenuGame game({.items = {Ids::PUMPKIN, Ids::TURNIP}});
    // Keeps the sold item within reach, because its cost and title are read after it has left the
    // inventory.
    const ItemPtr pumpkin = game.Items()[0];
    game.Play({"#InventoryTab", "#InventoryCell", "Продать", "#SellButton"});
    EXPECT_EQ(game.Wallet().GetGold(), pumpkin->info().cost());
    EXPECT_EQ(game.Items().size(), 1u);
    const auto toast = Toast(game);
    ASSERT_TRUE(toast);
    EXPECT_EQ(toast->first->GetText(), pumpkin->info().title());
    EXPECT_EQ(toast->second->GetText(), std::to_string(pumpkin->info().cost()));
    EXPECT_EQ(toast->first->color, game.Get<GameCaseDataConfig>().ColorOf(TypeRare::box));

    // The pumpkin is no longer owned, so this second sale must pay nothing and leave the dialog
    // open.
    UI_Sell::instance->OpenMenu(pumpkin);
    game.Play({"#SellButton"});
    EXPECT_EQ(game.Wallet().GetGold(), pumpkin->info().cost());
    EXPECT_TRUE(game.IsVisible("Продажа"));
}

TEST(Panels, OneShownWhileItIsStillHidingEndsUpShown) {
    MenuGame game({.items = {Ids::PUMPKIN, Ids::TURNIP}});
    game.Play({"#InventoryTab", "#InventoryCell", "Продать"});
    game.Click("Отмена");
    // Short enough that the hiding is still under way when the dialog is opened again. The full
    // second afterwards would let a leftover hide finish and spoil the scale.
    game.Wait(0.1);
    UI_Sell::instance->OpenMenu(game.Items()[0]);
    game.Wait(1);
    EXPECT_EQ(UI_Sell::instance->GetObject().LocalScale(), Engine::Vec3(1));
    game.Play({"#SellButton"});
    EXPECT_EQ(game.Items().size(), 1u);
}

}
}
