/*
 * Builds the widget tree of the touch controls and hands its parts to the views that run them. The
 * look area fills the group and is created before the safe area, which holds the stick and the
 * buttons. Helpers make the round shapes, and BuildTouchHud places them, adds a PlayerButtonView
 * to each face and collects the lists for the combined view. The layout has to be complete before
 * ControlsHudAppearanceView is added, because that records it as the unscaled state.
 */
#include "game/player/touch/touch_hud_layout.h"

#include "engine/scene/scene.h"
#include "game/player/boost/boost_button.h"
#include "game/player/touch/controls_hud_appearance.h"

namespace Orvandel::Games::Player::Input {
namespace {

using Engine::Vec2;

constexpr Engine::Color RIM = Theme::WHITE.WithAlpha(0.55f);
constexpr float RIM_WIDTH = 3;
// The icon's share of the button's diameter: 108 units on a button of 200.
constexpr float ICON_SHARE = 0.54f;
constexpr float CHARGE_RING_WIDTH = 8;
constexpr float STICK_ZONE_SHARE = 0.4f;  // of the safe area's width

struct RoundButton {
    ImageWidget face;
    ImageWidget icon;
};

ImageWidget Disc(Widget parent, std::string name, Engine::Color color, float size) {
    return UiKit::Box(parent, color, std::move(name)).Size(size).Rounded();
}

// Placed by its centre, about which a press shrinks it. The HUD scale multiplies the offset from the corner.
RoundButton AddButton(Widget parent, std::string name, std::string_view icon, Vec2 corner, Vec2 offset, float size) {
    const auto face = Disc(parent, std::move(name), Theme::HUD_PLATE, size).Border(RIM, RIM_WIDTH);
    // The offset runs from the corner to the button's centre. Jump, 200 wide at {-152, 160},
    // therefore leaves 52 units to the right edge of the safe area and 60 to the bottom.
    face.At(corner, offset.x, offset.y).Pivot(Anchor::CENTER);
    return {face, UiKit::Icon(face, icon, size * ICON_SHARE).Tint(Theme::TEXT)};
}

MoveStickView& AddStick(Widget parent) {
    // The zone is the left 40 percent of the safe area at full height, and a touch anywhere in it
    // moves the stick there. The bottom left pivot keeps the zone in its corner when ScaleStick
    // changes its local scale.
    const Widget zone = parent.Child("Move Stick").Pivot(Anchor::BOTTOM_LEFT).Span({0, 0}, {STICK_ZONE_SHARE, 1});
    const auto base = Disc(zone, "Stick Base", Theme::HUD_PLATE.WithAlpha(0.34f), MoveStickView::RADIUS * 2);
    // Has to be placed before MoveStickView is added, whose constructor takes this as the resting
    // position. The disc is 300 wide, so it rests 114 units from the left edge and 98 from the
    // bottom.
    base.Border(RIM, RIM_WIDTH).At(Anchor::BOTTOM_LEFT, 264, 248).Pivot(Anchor::CENTER);
    const auto knob = Disc(base, "Stick Knob", Theme::TEXT.WithAlpha(0.82f), 128).Border(Theme::HUD_PLATE, RIM_WIDTH);
    UiKit::Icon(knob, "run", 68).Tint(Theme::PANEL);
    return zone.Add<MoveStickView>(base.GetRect(), knob.GetRect());
}

// The icon becomes the portrait of the equipped character, so a badge says what the button does.
void ShowBoostCharge(const RoundButton& boost) {
    // Larger than the 78 units that ICON_SHARE gives for a button of 144, and tinted white so that
    // a portrait keeps its own colours.
    boost.icon.Size(104).Tint(Theme::WHITE);
    // The box itself is clear, so only its border shows, as a ring that fills clockwise.
    const auto ring = UiKit::Box(boost.face, Theme::CLEAR, "Charge").Fill().Rounded();
    ring.Border(Theme::ACTION, CHARGE_RING_WIDTH)->fill = Engine::ImageFill::Clockwise;
    const auto badge = Disc(boost.face, "Badge", Theme::ACTION, 52).At(Anchor::TOP_RIGHT, 4, 4);
    UiKit::Icon(badge, "boost", 36).Tint(Theme::PANEL);
    // The face starts hidden, and BoostButtonView gets it together with the icon and the ring.
    boost.face.Hidden().Add<BoostButtonView>(*boost.face, *boost.icon, *ring);
}

}

TouchHud BuildTouchHud(Engine::Scene& scene) {
    using enum PlayerButtons;
    const auto canvas = UiKit::Canvas(scene, "Touch Controls", TOUCH_HUD_SORT_ORDER);
    const auto group = UiKit::Group(canvas, "Controls");
    auto& lookArea = group.Child("Look Area").Fill().Add<LookAreaView>();
    const Widget safe = UiKit::SafeArea(group);
    MoveStickView& stick = AddStick(safe);

    // Offsets point inward from the corner: x is negative on the right side, and y is positive
    // from the bottom but negative from the top, as for pause.
    const auto jump = AddButton(safe, "Jump Button", "jump", Anchor::BOTTOM_RIGHT, {-152, 160}, 200);
    const auto boost = AddButton(safe, "Boost Button", "boost", Anchor::BOTTOM_RIGHT, {-128, 368}, 144);
    const auto fire = AddButton(safe, "Fire Button", "fire", Anchor::BOTTOM_RIGHT, {-368, 296}, 192);
    const auto aim = AddButton(safe, "Aim Button", "aim", Anchor::BOTTOM_RIGHT, {-296, 488}, 128);
    const auto reload = AddButton(safe, "Reload Button", "reload", Anchor::BOTTOM_RIGHT, {-344, 104}, 120);
    const auto swap = AddButton(safe, "Switch Button", "pistol", Anchor::BOTTOM_RIGHT, {-504, 120}, 136);
    const auto pause = AddButton(safe, "Pause Button", "pause", Anchor::TOP_RIGHT, {-88, -80}, 96);
    fire.face.Tint(Theme::DANGER.WithAlpha(0.55f));
    // The icon is moved up by 12 to make room for the small switch mark at the bottom edge.
    swap.icon.Size(104).At(Anchor::CENTER, 0, 12);
    UiKit::Icon(swap.face, "switch", 36).At(Anchor::BOTTOM, 0, 10).Tint(Theme::TEXT);
    ShowBoostCharge(boost);

    // A thumb that holds jump, fire or aim still has to steer.
    const auto bind = [](const RoundButton& button, PlayerButtons action) {
        // Asks whether the action is one of the three: true for Jump, false for Reload.
        return &button.face.Add<PlayerButtonView>(action, HasAll(Jump | Fire | Aim, action));
    };
    const std::vector buttons{bind(jump, Jump),     bind(boost, Boost),       bind(fire, Fire),  bind(aim, Aim),
                              bind(reload, Reload), bind(swap, SwitchWeapon), bind(pause, Pause)};
    // Jump, boost and pause are left out, so they stay when the combat buttons are hidden.
    const std::vector combatButtons{&fire.face.GetObject(), &aim.face.GetObject(), &reload.face.GetObject(),
                                    &swap.face.GetObject()};

    std::vector<Engine::UiRect*> buttonRects;
    buttonRects.reserve(std::size(buttons));
    for (const PlayerButtonView* button : buttons) buttonRects.push_back(button->GetObject().Get<Engine::UiRect>());
    // The group holds both the look area and the safe area, so one alpha covers all the controls.
    canvas.Add<ControlsHudAppearanceView>(*group, buttonRects, std::vector{&stick.GetRect()});

    auto& view = canvas.Add<PlayerHudInputView>(*canvas, stick, lookArea, buttons, combatButtons);
    // The view is built on the desktop scheme as well and only hidden there, so whatever takes it
    // finds it on both.
    view.SetVisible(!scene.GetContainer().Resolve<Platform::ControlSchemeService>().IsDesktop());
    return {view, swap.icon};
}

}
