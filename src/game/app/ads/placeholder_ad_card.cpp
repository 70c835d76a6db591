#include "game/app/ads/placeholder_ad_card.h"

#include "engine/platform/ad_mediation_stand_in.h"
#include "game/app/ui/overlay_order.h"
#include "game/app/ui/ui_kit.h"

namespace Orvandel::Ads {
namespace {

using Engine::AdMediationStandIn;

class PlaceholderAdView final : public Engine::Component {
public:
    PlaceholderAdView(const AdMediationStandIn& standIn, Engine::Object& card, Engine::Text& countdown,
                      Engine::ProgressBar& bar)
        : _standIn(standIn), _card(card), _countdown(countdown), _bar(bar) {}

    void OnLateUpdate() override {
        const auto& playing = _standIn.Playing();
        _card.SetActive(playing.has_value());
        if (!playing) return;

        // The bar fills as time runs out: with 7.5 of 30 seconds left it stands at 0.75.
        _bar.value = 1 - playing->secondsLeft / playing->length;
        // Rounded up, so 0.2 seconds left still reads as 1, and the reward text below waits until
        // the time is really over.
        const int seconds = static_cast<int>(std::ceil(playing->secondsLeft));
        if (playing->type == Engine::AdType::Interstitial) {
            _countdown.Format("Закроется через {} с", seconds);
        } else if (seconds > 0) {
            _countdown.Format("Награда через {} с. Закроете раньше — она пропадёт", seconds);
        } else {
            _countdown.SetText("Награда получена");
        }
    }

private:
    const AdMediationStandIn& _standIn;
    Engine::Object& _card;
    Engine::Text& _countdown;
    Engine::ProgressBar& _bar;
};

}

void BuildPlaceholderAdCard(Engine::Object& object, AdMediationStandIn& standIn) {
    const Widget root = UiKit::Canvas(object, OverlayOrder::AD);
    const Widget card = UiKit::Backdrop(root, "AdCard").Hidden();
    const Widget safe = UiKit::SafeArea(card);
    UiKit::WithIcon(UiKit::Button(safe, "Закрыть"), "close")
        .Named("CloseAd")
        .At(Anchor::TOP_RIGHT, -Theme::PAGE_MARGIN, -Theme::PAGE_MARGIN)
        .OnClick([&standIn] { standIn.Close(); });

    const Widget column = UiKit::Column(safe, Theme::WIDE_GAP).Width(1200).Across(Engine::Align::Center);
    UiKit::Picture(column, "characters/television").Size(360);
    UiKit::Title(column, "Здесь могла быть реклама");
    UiKit::Hint(column, "Это заглушка: настоящей рекламы в этой версии игры нет.").Centered();
    column.Child("Gap").Size(Theme::GAP);
    const auto bar = UiKit::ProgressBar(column).Size(800, 16);
    // Added to the root and not to the card, which the view itself switches off and must be able
    // to switch on again.
    root.Add<PlaceholderAdView>(standIn, card.GetObject(), *UiKit::Label(column), *bar);
}

}
