/*
 * Sells a case, a box or an item through one dialog. Each `OpenMenu` wraps its argument in a new
 * item for `Open`, which shows it with its price. The slider holds the chosen amount: the buttons
 * and the text field write to it, and `RefreshAmount` derives the amount, the total and the
 * warning from it. `Buy` takes the money first, then adds the copies, notifies and closes.
 */
#include "game/menu/trade/buy_dialog.h"

#include <charconv>
#include <utility>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/tween/tweens.h"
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

void UI_Buy::Construct(GameCaseDataConfig& catalog, BalanceManager& balance, InventoryManager* inventory) {
    _catalog = &catalog;
    _balance = &balance;
    _inventory = inventory;
    // The first dialog constructed stays the shared instance; later ones do not replace it. The
    // inventory may be null, which `AddItemToInventory` checks.
    if (!instance) instance = this;
}

bool UI_Buy::OpenMenu(const ICaseInfo* info) {
    // A null argument becomes a null offer, which `Open` refuses by returning false.
    return Open(info ? std::make_shared<Item>(*info) : nullptr);
}

bool UI_Buy::OpenMenu(const IBoxInfo* info) {
    return Open(info ? std::make_shared<Item>(*info) : nullptr);
}

bool UI_Buy::OpenMenu(const ItemPtr& item) {
    return Open(item ? std::make_shared<Item>(item->info()) : nullptr);
}

bool UI_Buy::Open(ItemPtr offer) {
    // Runs before the offer is checked, so the opening screens close even when the offer is
    // refused.
    CloseAllScenesBoxCase();
    if (!offer) return false;
    _offer = std::move(offer);
    _buttonBuy->interactable = true;
    SwitcherManager::ShowObj(*_canvasGroup, GetObject(), SHOW_SECONDS, true);
    UiKit::PlaySound(GetWorld(), "open");
    _card.Show(_offer->info(), *_catalog);
    _coin->sprite = &GetWorld().Get<Assets>().GetSprite(IsSilver() ? "icons/silver" : "icons/gold");
    _textFee->SetActive(Fee() > 0);
    // Must follow the assignment of `_offer`, on which the cost and the currency depend.
    RefreshAmount();
    return true;
}

void UI_Buy::CloseAllScenesBoxCase() {
    // Both containers must be set before the dialog is first opened, as they are dereferenced
    // without a check.
    for (const Object* container : {CaseSceneContainer, BoxSceneContainer}) {
        for (const auto& screen : container->Children()) screen->SetActive(false);
    }
}

void UI_Buy::RefreshAmount() {
    _amount = static_cast<int>(_slider->Value());
    // Set without notifying, so that writing the amount back does not count as new input.
    _inputField->SetTextWithoutNotify(std::to_string(_amount));
    _textGold->Format("{}", TotalCost());
    _textGold->color = _catalog->ColorOf(IsSilver() ? TypeRare::box : TypeRare::cas);
    _textNotEnough->SetActive(!CanAfford());
}

void UI_Buy::RefreshAmountInputFiled(const std::string& text) {
    int typed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), typed);
    // The text counts only if all of it is a number. An empty text gives an error, "12a" stops
    // before its end, and a number too large for `int` is out of range. The refresh below runs in
    // every case, so rejected text is replaced by the slider's amount.
    if (error == std::errc() && end == text.data() + text.size()) _slider->SetValue(static_cast<float>(typed));
    RefreshAmount();
}

bool UI_Buy::CanAfford() const {
    return TotalCost() <= (IsSilver() ? _balance->GetSilver() : _balance->GetGold());
}

bool UI_Buy::TryRemoveCurrency(std::int64_t totalCost, bool isSilver) {
    // The total is 64-bit but the wallet is charged in `int`. A total of 2147483648 is refused
    // here rather than wrapped to a negative number, and the caller treats it like a lack of
    // funds.
    if (!std::in_range<int>(totalCost)) return false;
    const auto total = static_cast<int>(totalCost);
    return isSilver ? _balance->TryRemoveSilver(this, total) : _balance->TryRemoveGold(this, total);
}

void UI_Buy::AddItemToInventory(const ItemPtr& item) {
    if (_inventory) {
        _inventory->TryAddItem(this, item);
    } else {
        Log::Warning("Inventory Manager is missing.");
    }
    Log::Info("Item added: {}. Total amount: {}", item->info().title(), _amount);
}

void UI_Buy::Buy() {
    if (!_offer) return Log::Error("No purchase information provided.");
    HandlePurchase(TotalCost(), IsSilver());
}

void UI_Buy::HandlePurchase(std::int64_t totalCost, bool isSilver) {
    // Payment comes first: on a refusal nothing has been added yet, and the dialog stays open so
    // that the amount can be lowered.
    if (!TryRemoveCurrency(totalCost, isSilver)) {
        Log::Info("Insufficient funds");
        UiKit::PlaySound(GetWorld(), "deny");
        // Finishes a punch that is still running, so that quick presses do not start the next one
        // from a stretched scale.
        GetTweens().Complete(*_textNotEnough);
        GetTweens().PunchScale(*_textNotEnough, Vec3(0.12f), 0.3f);
        return;
    }
    // Copies bought together are one object, so one press of Open after another opens them all.
    const ItemPtr item = std::make_shared<Item>(_offer->info());
    for (int copy = 0; copy < _amount; ++copy) AddItemToInventory(item);
    UiKit::PlaySound(GetWorld(), "buy");
    NotificationManager::GetInstance().ActiveNotification(this, item, isSilver, _amount);
    CloseMenu();
}

void UI_Buy::CloseMenu() {
    // The offer stays set after closing, so it is the disabled button that stops a second purchase
    // while the dialog fades for 0.2 seconds. `Open` enables it again.
    _buttonBuy->interactable = false;
    // Without the notification the amount and total are not redrawn during the fade. The next
    // `Open` reads the 1 through `RefreshAmount`.
    _slider->SetValueWithoutNotify(1);
    SwitcherManager::HideObj(*_canvasGroup, GetObject(), HIDE_SECONDS, true);
}

UI_Buy& UI_Buy::Build(const MenuFrame& frame) {
    const DialogParts dialog = UiKit::Dialog(frame.dialogs, "BuyDialog", "Покупка", 920);
    auto& buy = dialog.root.Add<UI_Buy>();
    buy._canvasGroup = dialog.root;

    const Widget row = UiKit::Row(dialog.body, Theme::PADDING);
    buy._card = BuildItemCard(row, "Offer");
    const Widget terms = row.Child("Terms").Flex().Height(ItemCard::FULL_SIZE.y).Column(8);

    const Widget amount = UiKit::Row(terms, 8);
    const auto stepBy = [&buy](float step) {
        // Steps from the amount last shown: at 3, plus sets the slider to 4. `step` is copied and
        // `buy` refers to the component, so the handler stays valid after `Build` returns.
        return [&buy, step] { buy._slider->SetValue(static_cast<float>(buy._amount) + step); };
    };
    UiKit::Label(amount, "Количество").Tint(Theme::MUTED).Flex();
    UiKit::IconButton(amount, "minus").Named("LessButton").OnClick(stepBy(-1));
    buy._inputField = UiKit::InputField(amount, "").Named("AmountInput").Width(96);
    buy._inputField->digitsOnly = true;
    buy._inputField->EditEnded.Listen(buy, [&buy](const std::string& text) { buy.RefreshAmountInputFiled(text); });
    UiKit::IconButton(amount, "plus").Named("MoreButton").OnClick(stepBy(1));

    buy._slider = UiKit::Slider(terms).Named("AmountSlider");
    buy._slider->minValue = 1;
    buy._slider->maxValue = MAX_AMOUNT;
    // The buttons, the text field and dragging all meet in this event, so the total is refreshed
    // in one place.
    buy._slider->Changed.Listen(buy, [&buy](float) { buy.RefreshAmount(); });

    const auto total = UiKit::Box(terms, Theme::GROUND, "Total").Rounded(Theme::CORNER).Height(104);
    total.Row(12, {Theme::WIDE_GAP, 0});
    UiKit::Label(total, "Итого").Tint(Theme::MUTED).Flex();
    buy._coin = UiKit::Icon(total, "gold", 52);
    buy._textGold = UiKit::Title(total);
    buy._textFee = &UiKit::Caption(terms, fmt::format("Включая комиссию маркета: {}", MARKET_FEE))
                        .Height(36)
                        .Centered()
                        .GetObject();
    buy._textNotEnough =
        &UiKit::Label(terms, "Недостаточно средств").Tint(Theme::DANGER).Height(44).Centered().GetObject();

    UiKit::Button(dialog.actions, "Отмена", buy, &UI_Buy::CloseMenu);
    buy._buttonBuy = UiKit::PrimaryButton(dialog.actions, "Купить", buy, &UI_Buy::Buy).Named("BuyButton");
    return buy;
}

}
