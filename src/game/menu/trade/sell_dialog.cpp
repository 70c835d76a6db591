/*
 * Sells one copy of the item that OpenMenu was given. OpenMenu stores the item and shows its card
 * and price, SellItem takes the copy out of the inventory, pays its cost in gold and raises the
 * notification, and CloseMenu hides the dialog. The item stays stored after closing, so the
 * button's interactable flag is what ends the selling until the next opening.
 */
#include "game/menu/trade/sell_dialog.h"

#include "engine/core/log.h"
#include "game/data/inventory/inventory_manager.h"
#include "game/data/wallet/balance_manager.h"
#include "game/menu/frame/menu_frame.h"
#include "game/menu/trade/notification.h"

namespace Orvandel {

using namespace Engine;

namespace {

constexpr float SHOW_SECONDS = 0.3f;
constexpr float HIDE_SECONDS = 0.2f;

}

void UI_Sell::Construct(GameCaseDataConfig& catalog, BalanceManager& balance, InventoryManager& inventory) {
    _catalog = &catalog;
    _balance = &balance;
    _inventory = &inventory;
    // A dialog constructed later does not replace the one that the handle already holds.
    if (!instance) instance = this;
}

bool UI_Sell::OpenMenu(ItemPtr item) {
    _item = std::move(item);
    // CloseMenu turned the button off, so every opening has to turn it on again.
    _sellButton->interactable = true;
    if (!_item) return false;
    SwitcherManager::ShowObj(*_canvasGroup, GetObject(), SHOW_SECONDS, true);
    UiKit::PlaySound(GetWorld(), "open");
    _card.Show(_item->info(), *_catalog);
    _textGold->Format("{}", _item->info().cost());
    return true;
}

void UI_Sell::SellItem() {
    if (!_item) return;
    // The removal goes first, so gold is paid only for a copy that really left the inventory.
    if (!_inventory->RemoveItem(this, _item, 1)) {
        UiKit::PlaySound(GetWorld(), "deny");
        return Log::Info("Не вдалося продати предмет");
    }
    _balance->TryAddGold(this, _item->info().cost());
    UiKit::PlaySound(GetWorld(), "sell");
    NotificationManager::GetInstance().ActiveNotification(this, _item, true, 1);
    CloseMenu();
}

void UI_Sell::CloseMenu() {
    // The dialog takes 0.2 seconds to fade, and a second press in that time must not sell another
    // copy.
    _sellButton->interactable = false;
    SwitcherManager::HideObj(*_canvasGroup, GetObject(), HIDE_SECONDS, true);
}

UI_Sell& UI_Sell::Build(const MenuFrame& frame) {
    const DialogParts dialog = UiKit::Dialog(frame.dialogs, "SellDialog", "Продажа", 600);
    auto& sell = dialog.root.Add<UI_Sell>();
    sell._canvasGroup = dialog.root;
    sell._card = BuildItemCard(UiKit::Row(dialog.body).Along(Align::Center), "Offer");

    const auto total = UiKit::Box(dialog.body, Theme::GROUND, "Total").Rounded(Theme::CORNER).Height(104);
    total.Row(12, {Theme::WIDE_GAP, 0});
    UiKit::Label(total, "Ты получишь").Tint(Theme::MUTED).Flex();
    UiKit::Icon(total, "gold", 52);
    sell._textGold = UiKit::Title(total).Tint(Theme::GOLD);

    UiKit::Button(dialog.actions, "Отмена", sell, &UI_Sell::CloseMenu);
    sell._sellButton = UiKit::PrimaryButton(dialog.actions, "Продать", sell, &UI_Sell::SellItem).Named("SellButton");
    return sell;
}

}
