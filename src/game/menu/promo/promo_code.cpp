/*
 * Sends a typed code to a server and grants the items that its answer names. A press or a submit
 * enters ActivatePromo, which locks the button and starts Redeem; that routine checks the code
 * locally, waits for the request frame by frame, has the body parsed and passes a non-empty list
 * to Grant. The button's interactable flag doubles as the lock against a second request, and
 * Redeem releases it at its end.
 */
#include "game/menu/promo/promo_code.h"

#include "engine/core/log.h"
#include "engine/net/http_client.h"
#include "engine/net/url.h"
#include "engine/storage/preferences.h"
#include "game/app/game_options.h"
#include "game/data/content/app_config.h"
#include "game/data/inventory/inventory_manager.h"
#include "game/menu/frame/menu_frame.h"
#include "game/menu/prize/celebration.h"
#include "game/menu/promo/items_received.h"
#include "game/menu/promo/promo_response.h"

namespace Orvandel {

using namespace Engine;

namespace {

constexpr size_t CODE_LIMIT = 64;

}

void PromoCodeActivation::Construct(GameCaseDataConfig& catalog, InventoryManager& inventory,
                                    Preferences& preferences) {
    _catalog = &catalog;
    _inventory = &inventory;
    _preferences = &preferences;
}

void PromoCodeActivation::ActivatePromo() {
    // The input field's submit comes here without passing through the button, so the lock has to
    // be tested here as well.
    if (!_button->interactable) return;
    _button->interactable = false;
    RefreshLoadingStatus(true);
    StartRoutine(Redeem(_inputFieldPromo->GetText()));
}

void PromoCodeActivation::RefreshLoadingStatus(bool isLoadig) {
    _loadingObj->SetActive(isLoadig);
    _textErrorPromo->SetActive(!isLoadig);
}

// The code is taken by value because the field can be edited while the routine waits; the code
// that was sent is the one that gets marked.
Routine PromoCodeActivation::Redeem(std::string promoCode) {
    bool isGranted = false;
    if (MayAsk(promoCode)) {
        const auto request = GetWorld().Get<HttpClient>().Get(WithQuery(_baseUrl, "promoCode", promoCode));
        while (!request->isDone) co_await NextFrame{};
        if (!request->Succeeded()) {
            Log::Error("Error: {}", request->error);
        } else {
            // Covers both the parsing and the granting, so that a standard exception from either
            // still reaches the unlocking below. isGranted is set after Grant has returned, so a
            // failure inside it counts as a refusal.
            try {
                const auto [items, hasUnknownItem] = PromoResponse::Read(request->body, *_catalog);
                // An unknown id doesn't hold back the known ones: the error text comes up here and
                // stays, while the other items are still granted.
                if (hasUnknownItem) RefreshLoadingStatus(false);
                if (items.empty()) {
                    Log::Error("gameConfig, uI_MenuGetItem is null or items list is empty.");
                } else {
                    Grant(promoCode, items);
                    isGranted = true;
                }
            } catch (const std::exception& failure) {
                Log::Error("Error processing server response: {}", failure.what());
            }
        }
    }
    // A code turned down locally ends here too, with the same error text and sound as a failed
    // request.
    if (!isGranted) {
        RefreshLoadingStatus(false);
        UiKit::PlaySound(GetWorld(), "deny");
    }
    // Hidden directly, since RefreshLoadingStatus(false) would also bring up the error text after
    // a success.
    _loadingObj->SetActive(false);
    _button->interactable = true;
}

bool PromoCodeActivation::MayAsk(const std::string& promoCode) const {
    // A code is its own preference key, so one that equals a declared name is refused before
    // SetMark could write over that entry.
    if (promoCode.empty() || _preferences->IsDeclared(promoCode)) return false;
    if (_preferences->GetMark(promoCode) == REDEEMED) return false;
    if (_baseUrl.empty())
        Log::Error("[Promo] No endpoint is set: fill in promoUrl in content/app.yaml, or pass --promo-url.");
    return !_baseUrl.empty();
}

void PromoCodeActivation::Grant(const std::string& promoCode, const ItemList& items) {
    // The items and the mark reach the disk in one commit, so that no crash uses the code up for nothing.
    for (const ItemPtr& item : items) _inventory->TryAddItem(this, item);
    _preferences->SetMark(promoCode, REDEEMED);
    _preferences->Save();
    // The popup comes after Save, so showing it has no part in whether the items are kept.
    _popup->RefreshUIitem(items);
    _popup->OpenMenu();
}

PromoCodeActivation& PromoCodeActivation::Build(const MenuFrame& frame, Widget parent, UI_MenuGetItem& popup) {
    auto& promo = frame.root.Add<PromoCodeActivation>();
    const std::string& givenUrl = frame.Resolve<GameOptions>().promoUrl;
    // The option wins over the config's address, which is used when the option is empty.
    promo._baseUrl = givenUrl.empty() ? frame.Resolve<AppConfig>().promoUrl : givenUrl;
    promo._popup = &popup;

    const auto panel =
        UiKit::Panel(parent, "Promo").FitHeight().Column(12, {Theme::WIDE_GAP, 20, Theme::WIDE_GAP, Theme::WIDE_GAP});
    const Widget header = UiKit::Row(panel, 12).Height(40);
    UiKit::Icon(header, "gift", 32).Tint(Theme::ACTION);
    UiKit::Label(header, "Промокод");
    UiKit::Spacer(header);
    // Both indicators start hidden, so neither shows before the first attempt.
    const auto wait = UiKit::Icon(header, "refresh", 32).Named("PromoLoading").Tint(Theme::MUTED).Hidden();
    wait.Add<Spinner>().degreesPerSecond = -360;
    promo._loadingObj = &wait.GetObject();
    promo._textErrorPromo = &UiKit::Caption(header, "Код не принят").Tint(Theme::DANGER).Hidden().GetObject();

    const Widget entry = UiKit::Row(panel, 12);
    promo._inputFieldPromo = UiKit::InputField(entry, "Введи код").Named("PromoInput").Width(0).Flex();
    promo._inputFieldPromo->characterLimit = CODE_LIMIT;
    promo._inputFieldPromo->Submitted.Listen(promo, [&promo](const std::string&) { promo.ActivatePromo(); });
    promo._button =
        UiKit::IconButton(entry, "check").Named("PromoButton").OnClick(promo, &PromoCodeActivation::ActivatePromo);
    return promo;
}

}
