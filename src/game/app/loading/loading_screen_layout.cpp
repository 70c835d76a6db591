/*
 * Builds the widgets of the loading overlay and hands their pointers to a LoadingScreenView. The
 * builders fill one Parts struct in turn, and the view is added last because it copies that
 * struct. The boot layer and the map card fill the same area and take turns, while the backdrop
 * and the footer serve both.
 */
#include "game/app/loading/loading_screen_view.h"
#include "game/app/ui/overlay_order.h"

namespace Orvandel::Loading {
namespace {

using Engine::Align;
using Parts = LoadingScreenView::Parts;

constexpr float MARGIN = 96;
// Texts and mini map are both anchored this far above the bottom edge, so they line up and leave
// the footer its room.
constexpr float FOOTER_HEIGHT = 216;
constexpr float MINI_MAP_SIZE = 360;

// Hops on the spot for as long as it is in view.
class Hopping final : public Engine::UiComponent {
public:
    Hopping(float height, float phase) : _height(height), _phase(phase) {}

    // The absolute sine keeps the picture from sinking below its place: with a height of 28, y
    // runs between 0 and 28. It lands each time the phase passes a multiple of pi, so one hop
    // takes pi / 5, about 0.63 seconds.
    void Refresh(const Engine::UiPlacement&, float seconds) override {
        constexpr float RADIANS_PER_SECOND = 5;
        _phase += seconds * RADIANS_PER_SECOND;
        GetRect().anchoredPosition.y = _height * std::abs(std::sin(_phase));
    }

private:
    float _height;
    float _phase;
};

void BuildBootLayer(Widget root, Parts& parts) {
    const Widget layer = root.Child("BootLayer").Fill();
    parts.bootLayer = &layer.GetObject();
    UiKit::Picture(layer, "ui/logo").Size(800, 200).At(Anchor::CENTER, 0, 290);
    UiKit::Heading(layer, "Собери их. Потом беги.").Tint(Theme::MUTED).At(Anchor::CENTER, 0, 160);

    const Widget cast = UiKit::Row(layer, Theme::WIDE_GAP).Across(Align::End).At(Anchor::CENTER, 0, -100);
    const std::pair<const char*, float> lineUp[] = {
        {"pigeon", 200}, {"samovar", 256}, {"turnip", 320}, {"television", 256}, {"angler", 200}};
    for (float phase = 0; const auto& [character, size] : lineUp) {
        // The place holds still in the row while the picture inside it hops, so the shadow stays
        // on the ground.
        const Widget place = cast.Child("Character").Size(size);
        const auto shadow = UiKit::Box(place, Theme::SHADOW).Rounded().Size(size * 0.6f, 20).At(Anchor::BOTTOM, 0, -8);
        shadow->softness = 24;
        UiKit::Picture(place, fmt::format("characters/{}", character)).Size(size).Add<Hopping>(28, phase);
        // Each character is 0.7 radians ahead of the one before it (0, 0.7, 1.4, 2.1, 2.8), so
        // they hop as a wave and not in step.
        phase += 0.7f;
    }
}

void BuildMapCard(Widget root, Parts& parts) {
    // Hidden until SetContext gets a context with a map, so the boot layer is what a fresh overlay
    // shows.
    const Widget card = root.Child("MapCard").Fill().Hidden();
    parts.mapCard = &card.GetObject();
    parts.mapBackground = UiKit::Picture(card).Fill().Cropped();
    parts.mapBackground->bottomTint = Theme::GROUND;

    const Widget safe = UiKit::SafeArea(card);
    UiKit::Picture(safe, "ui/logo").Size(320, 80).At(Anchor::TOP_LEFT, MARGIN - Theme::GAP, -Theme::PAGE_MARGIN);
    const Widget texts = UiKit::Column(safe, 0).Width(1040).At(Anchor::BOTTOM_LEFT, MARGIN, FOOTER_HEIGHT);
    parts.modeName = UiKit::Heading(texts).Tint(Theme::ACTION).Outlined();
    parts.mapName = UiKit::Display(texts).FontSize(128).Outlined();
    parts.description = UiKit::Label(texts).FontSize(32).Wrapped().Outlined();
    parts.miniMap = UiKit::Picture(safe)
                        .Size(MINI_MAP_SIZE)
                        .At(Anchor::BOTTOM_RIGHT, -MARGIN, FOOTER_HEIGHT)
                        .Rounded(Theme::PANEL_CORNER)
                        .Border(Theme::BUTTON, 2 * Theme::BORDER);
}

void BuildFooter(Widget root, Parts& parts) {
    const Widget footer = UiKit::SafeArea(root).Child("Footer").DockBottom(88, {MARGIN, 72});
    parts.stepLabel = UiKit::Label(footer).Tint(Theme::MUTED).At(Anchor::BOTTOM_LEFT, 0, 40);
    parts.percentLabel = UiKit::Number(footer).FontSize(40).At(Anchor::BOTTOM_RIGHT, 0, 36);
    parts.fill = UiKit::ProgressBar(footer, Theme::ACTION).DockBottom(20);
}

}

LoadingScreenView& BuildLoadingScreen(Engine::Object& object) {
    const auto root = UiKit::Canvas(object, OverlayOrder::LOADING_SCREEN);
    // The group sits on the root, so one alpha fades the whole overlay and one flag blocks its
    // input.
    Parts parts{.canvas = root, .canvasGroup = &root.Add<Engine::CanvasGroup>()};
    UiKit::Backdrop(root).Glow(Theme::BACKDROP_GLOW, {0.5f, 0.55f}, {0.7f, 0.85f});
    BuildBootLayer(root, parts);
    BuildMapCard(root, parts);
    BuildFooter(root, parts);
    return root.Add<LoadingScreenView>(parts);
}

}
