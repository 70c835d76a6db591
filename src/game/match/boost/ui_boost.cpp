/*
 * Builds the boost plate of the HUD and keeps it up to date. Build creates the widgets and wires
 * the button to BoostActivated, which raises Clicked. Refresh then fills in the item's title and
 * icon, and ShowCharge draws the charge as a ring around the icon. Build must come first, since
 * the other methods write through the pointers it sets.
 */
#include "game/match/boost/ui_boost.h"

#include "game/app/ui/ui_kit.h"
#include "game/data/catalog/item.h"

namespace Orvandel {
namespace {

constexpr float HEIGHT = 112;
constexpr float INSET = 8;
constexpr float RING_WIDTH = 6;
constexpr float PORTRAIT_INSET = 14;
constexpr float KEY_SIZE = 56;
constexpr float KEY_CORNER = 12;
constexpr float CHARGING_ALPHA = 0.8f;

}

UI_Boost& UI_Boost::Build(Widget parent) {
    const auto plate = UiKit::Box(parent, Theme::HUD_PLATE, "Boost").Rounded().Height(HEIGHT).FitWidth();
    plate.At(Anchor::BOTTOM, 0, Theme::PADDING).Row(Theme::GAP, {INSET, 0, Theme::PADDING, 0});
    auto& view = plate.Add<UI_Boost>();
    view.button = UiKit::Clickable(plate, "").OnClick(view, &UI_Boost::BoostActivated);
    view.button->disabledAlpha = CHARGING_ALPHA;

    // The dial measures 112 - 2 * 8 = 96, which leaves INSET free above and below it in the plate.
    const auto dial = UiKit::Box(plate, Theme::RAISED, "Dial").Rounded().Size(HEIGHT - 2 * INSET);
    view.IconImage = UiKit::Picture(dial).Fill(PORTRAIT_INSET);
    view.LoadingImage = UiKit::Box(dial, Theme::CLEAR, "Charge").Fill().Rounded().Border(Theme::ACTION, RING_WIDTH);
    view.LoadingImage->fill = Engine::ImageFill::Clockwise;

    const Widget names = UiKit::Column(plate, 0);
    UiKit::Caption(names, "Буст").Tint(Theme::ACTION);
    view.NameText = UiKit::Label(names);

    const auto key = UiKit::Box(plate, Theme::TEXT, "Key").Rounded(KEY_CORNER).Size(KEY_SIZE).Hidden();
    UiKit::Number(key, "E").Tint(Theme::GROUND);
    view._keyHint = &key.GetObject();
    return view;
}

void UI_Boost::Refresh(const IItem& item) {
    NameText->SetText(item.info().title());
    IconImage->sprite = item.info().icon();
}

void UI_Boost::ShowCharge(float charge, bool isReady) {
    LoadingImage->fillAmount = charge;
    LoadingImage->borderColor = isReady ? Theme::ACTION : Theme::MUTED;
    // The button is disabled while charging, which is when CHARGING_ALPHA applies.
    button->interactable = isReady;
}

}
