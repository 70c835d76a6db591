/*
 * Builds the button that pays for watching an ad, together with its thank-you dialog, and wires
 * both into an AdsButton component. The currency picks the icon, the colour and the amount; the
 * component does the rest at run time.
 */
#include "game/app/ads/ads_layout.h"

#include "engine/scene/scene.h"
#include "game/app/ads/ads_button.h"
#include "game/app/ui/overlay_order.h"
#include "game/data/content/app_config.h"

namespace Orvandel {
namespace {

constexpr float ITEM_GAP = 12;

Engine::Object& BuildRewardDialog(Widget parent, Currency currency, int amount) {
    const bool isGold = currency == Currency::Gold;
    const DialogParts dialog = UiKit::Dialog(parent, "AdReward", "Награда за просмотр", 560);
    dialog.panel.Glow((isGold ? Theme::GOLD : Theme::SILVER).WithAlpha(0.2f));
    dialog.body.Across(Engine::Align::Center);
    UiKit::Icon(dialog.body, isGold ? "gold" : "silver", 144);
    UiKit::Title(dialog.body, fmt::format("+{}", amount));
    Engine::Object& root = dialog.root.GetObject();
    // Only hides the dialog, so that AdsButton can show the same one after the next reward.
    UiKit::PrimaryButton(dialog.actions, "Отлично").OnClick([&root] { root.SetActive(false); });
    // A canvas of its own keeps it over whatever the page adds later.
    root.Add<Engine::Canvas>(OverlayOrder::AD_REWARD);
    return root;
}

}

ButtonWidget BuildAdsButton(Widget parent, Widget dialogParent, Currency currency) {
    const AppConfig& config = parent->GetScene().GetContainer().Resolve<AppConfig>();
    const bool isGold = currency == Currency::Gold;

    const auto face = UiKit::Box(parent, Theme::BUTTON, isGold ? "GoldForAd" : "SilverForAd").Rounded(Theme::CORNER);
    face.Height(Theme::CONTROL_HEIGHT).FitWidth().Row(ITEM_GAP, {Theme::WIDE_GAP, 0}).Along(Engine::Align::Center);
    // The component sits on the face itself, so where ads are not supported, switching off its
    // object takes the whole button away.
    auto& button = face.Add<AdsButton>();
    button.GoldOrSilver = isGold;
    // Set before the dialog is built below, which prints it: an amount of 50 gives the title
    // "+50", and the same field is what AdsButton pays out.
    button.AddBalance = isGold ? config.goldForAd : config.silverForAd;
    button.Loading = &UiKit::Icon(face, "clock").Named("AdLoading").Tint(Theme::MUTED).GetObject();
    button.AdsReady = &UiKit::Icon(face, "ad").Named("AdReady").Tint(Theme::GOOD).GetObject();
    UiKit::Label(face, "За рекламу");
    button.AmountBalanceText = UiKit::Price(face, currency);
    button.MenuFinishShow = &BuildRewardDialog(dialogParent, currency, button.AddBalance);
    return UiKit::Clickable(face).OnClick(button, &AdsButton::Click);
}

}
