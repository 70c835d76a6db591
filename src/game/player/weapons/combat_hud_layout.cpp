#include "game/player/weapons/combat_hud_layout.h"

#include "engine/animation/animator.h"
#include "game/player/touch/touch_hud_layout.h"
#include "game/vantor/hud/health_widgets.h"

namespace Orvandel::Games::Player {
namespace {

using Engine::Color;
using Engine::Vec2;

constexpr int OVERLAY_SORT_ORDER = Input::TOUCH_HUD_SORT_ORDER - 1;
constexpr float MARGIN = 32;
constexpr Color SCOPE_BLACK = Color::Hex(0x030406);
constexpr float LENS_SIZE = 1000;
constexpr float BEYOND_ANY_SCREEN = 4400;
const Vec2 FOUR_WAYS[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

// A bar that runs outward from the centre.
ImageWidget Spoke(Widget parent, Color color, Vec2 way, float from, float to, float thickness) {
    const Vec2 center = way * (from + to) / 2.0f;
    const Vec2 size = way.x != 0 ? Vec2(to - from, thickness) : Vec2(thickness, to - from);
    return UiKit::Box(parent, color).Size(size.x, size.y).At(Anchor::CENTER, center.x, center.y);
}

Widget Crosshair(Widget parent) {
    const Widget crosshair = parent.Child("Crosshair");
    for (const Vec2 way : FOUR_WAYS) {
        Spoke(crosshair, Theme::SHADOW, way, 8, 26, 8).Rounded(3);
        Spoke(crosshair, Theme::WHITE, way, 10, 24, 4);
    }
    UiKit::Box(crosshair, Theme::SHADOW).Size(8).Rounded();
    UiKit::Box(crosshair, Theme::WHITE).Size(4);
    return crosshair;
}

Widget ScopeLens(Widget parent) {
    const Widget lens = parent.Child("Scope").Hidden();
    const float radius = LENS_SIZE / 2;
    for (const Vec2 way : FOUR_WAYS) {
        Spoke(lens, SCOPE_BLACK, way, 8, radius, 2);
        Spoke(lens, SCOPE_BLACK, way, radius / 2, radius, 8);
        for (float at = 50; at < radius / 2; at += 50) Spoke(lens, SCOPE_BLACK, way, at - 1, at + 1, 16);
    }
    UiKit::Box(lens, Theme::DANGER).Size(6).Rounded();
    UiKit::Picture(lens, "ui/scope-rim").Size(LENS_SIZE + 8);
    UiKit::Box(lens, Theme::CLEAR)
        .Size(BEYOND_ANY_SCREEN)
        .Rounded()
        .Border(SCOPE_BLACK, BEYOND_ANY_SCREEN / 2 - radius);
    return lens;
}

ImageWidget Plate(Widget parent, std::string name) {
    return UiKit::Box(parent, Theme::HUD_PLATE, std::move(name)).Rounded(Theme::CORNER);
}

Vantor::FPItemInfoUI& WeaponPanel(Widget parent, bool isDesktop) {
    const auto plate = Plate(parent, "Weapon Panel").Size(400, 112);
    // On a touch screen the bottom belongs to the thumbs.
    isDesktop ? plate.At(Anchor::BOTTOM_LEFT, MARGIN, MARGIN) : plate.At(Anchor::TOP_LEFT, MARGIN, -MARGIN - 80);
    plate.GetObject().SetTag(Tags::WEAPON_INFO_UI);

    auto& panel = plate.Add<Vantor::FPItemInfoUI>();
    panel.itemIcon = UiKit::Picture(plate).Size(152, 64).At(Anchor::TOP_LEFT, 20, -8).Tint(Theme::TEXT);
    panel.itemName = UiKit::Caption(plate).Size(168, 32).At(Anchor::BOTTOM_LEFT, 12, 8).Centered().Tint(Theme::SILVER);
    panel.ammunitionCount = UiKit::Number(plate).FontSize(64).Size(104, 88).At(Anchor::RIGHT, -108).RightAligned();
    panel.ammunitionIcon = UiKit::Picture(plate).Size(32).At(Anchor::RIGHT, -40, 20).Tint(Theme::ACTION);
    panel.totalAmmunition =
        UiKit::Number(plate).Size(80, 40).At(Anchor::RIGHT, -16, -18).Centered().Tint(Theme::SILVER);
    return panel;
}

void HealthPlate(Widget parent) {
    const auto plate = Plate(parent, "Health").Size(400, 72).At(Anchor::TOP_LEFT, MARGIN, -MARGIN);
    UiKit::Icon(plate, "heart").At(Anchor::LEFT, 16).Tint(Theme::DANGER);
    const auto bar = UiKit::ProgressBar(plate).Size(224, 20).At(Anchor::LEFT, 72);
    bar.Add<Vantor::HealthBar>().healthcoutner = UiKit::Number(plate).Size(80, 48).At(Anchor::RIGHT, -12).Centered();
}

void DamageFlash(Widget parent, const Engine::AnimatorController& animations) {
    const auto flash = UiKit::Picture(parent, "ui/damage-flash").Named("Damage Flash").Fill();
    flash->aspect = Engine::ImageAspect::Stretch;
    flash->color.a = 0;
    flash.Add<Engine::Animator>(animations).BindValue("alpha", [image = flash.Get()](float a) { image->color.a = a; });
    flash.Add<Vantor::PlayerDamageScreenGFX>();
}

}

CombatHud BuildCombatHud(Widget parent, const Engine::AnimatorController& damageFlash, bool isDesktop) {
    const Widget overlay = UiKit::Canvas(parent.GetObject().GetScene(), "Combat Overlay", OVERLAY_SORT_ORDER);
    const Widget lens = ScopeLens(overlay);
    DamageFlash(overlay, damageFlash);

    // Falls hurt an unarmed player too.
    HealthPlate(UiKit::SafeArea(parent));

    const Widget root = parent.Child("Combat HUD").Fill().Hidden();
    const Widget safe = UiKit::SafeArea(root);
    return {root.GetObject(), Crosshair(root).GetObject(), WeaponPanel(safe, isDesktop), lens.GetObject()};
}

}
