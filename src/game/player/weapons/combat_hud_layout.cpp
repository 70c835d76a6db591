/*
 * Builds the combat HUD and hands back the parts that the weapon rig needs to reach afterwards.
 * The damage flash gets a canvas of its own and the health plate goes straight under the parent,
 * so both work without a weapon. The crosshair and the weapon panel share a root that starts
 * hidden; PlayerLoadout holds that root and shows it once the player turns out to be armed.
 */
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
const Vec2 FOUR_WAYS[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

// A bar that runs outward from the centre.
ImageWidget Spoke(Widget parent, Color color, Vec2 way, float from, float to, float thickness) {
    // The middle of the bar lies halfway between its two distances: a bar from 11 to 32 along {1,
    // 0} is centred at (21.5, 0) and measures 21 by its thickness. For a vertical way the two
    // sides swap.
    const Vec2 center = way * (from + to) / 2.0f;
    const Vec2 size = way.x != 0 ? Vec2(to - from, thickness) : Vec2(thickness, to - from);
    return UiKit::Box(parent, color).Size(size.x, size.y).At(Anchor::CENTER, center.x, center.y);
}

Widget Crosshair(Widget parent) {
    const Widget crosshair = parent.Child("Crosshair");
    for (const Vec2 way : FOUR_WAYS) {
        // The shadow goes in first, so that the white bar lies over it. It is 2.5 longer at either
        // end (11 against 13.5, 32 against 29.5) and 2.5 wider on either side (9 against 4), which
        // leaves an even outline.
        Spoke(crosshair, Theme::SHADOW, way, 11, 32, 9).Rounded(3);
        Spoke(crosshair, Theme::WHITE, way, 13.5f, 29.5f, 4);
    }
    UiKit::Box(crosshair, Theme::SHADOW).Size(9).Rounded();
    UiKit::Box(crosshair, Theme::WHITE).Size(4);
    return crosshair;
}

ImageWidget Plate(Widget parent, std::string name) {
    return UiKit::Box(parent, Theme::HUD_PLATE, std::move(name)).Rounded(Theme::CORNER);
}

Vantor::FPItemInfoUI& WeaponPanel(Widget parent, bool isDesktop) {
    // On a touch screen the panel's top is at -32 - 80 = -112. The health plate above it runs from
    // -32 to -104, so a change to its height must be matched here.
    const auto plate = Plate(parent, "Weapon Panel").Height(112).FitWidth().Row(0, {12, 0});
    // On a touch screen the bottom belongs to the thumbs.
    isDesktop ? plate.At(Anchor::BOTTOM_LEFT, MARGIN, MARGIN) : plate.At(Anchor::TOP_LEFT, MARGIN, -MARGIN - 80);
    plate.GetObject().SetTag(Tags::WEAPON_INFO_UI);

    auto& panel = plate.Add<Vantor::FPItemInfoUI>();
    const Widget item = plate.Child("Item").Size(168, 112);
    panel.itemIcon = UiKit::Picture(item).Size(152, 64).At(Anchor::TOP, 0, -8).Tint(Theme::TEXT);
    panel.itemName = UiKit::Caption(item).Size(168, 32).At(Anchor::BOTTOM, 0, 8).Centered().Tint(Theme::SILVER);

    // A blade switches the ammunition's icon off: the numbers go with it, and the plate closes up.
    const auto ammunition = UiKit::Picture(plate).Size(208, 32).Tint(Theme::ACTION);
    panel.ammunitionIcon = ammunition;
    panel.ammunitionCount = UiKit::Number(ammunition).FontSize(64).Size(84, 88).At(Anchor::LEFT, -4).RightAligned();
    panel.totalAmmunition = UiKit::Number(ammunition).Size(80, 40).At(Anchor::RIGHT).Tint(Theme::SILVER);
    return panel;
}

void HealthPlate(Widget parent) {
    const auto plate = Plate(parent, "Health").Size(400, 72).At(Anchor::TOP_LEFT, MARGIN, -MARGIN);
    UiKit::Icon(plate, "heart").At(Anchor::LEFT, 16).Tint(Theme::DANGER);
    // The bar ends at 72 + 224 = 296 and the number begins at 400 - 12 - 80 = 308, so the two stay
    // apart.
    const auto bar = UiKit::ProgressBar(plate).Size(224, 20).At(Anchor::LEFT, 72);
    bar.Add<Vantor::HealthBar>().healthcoutner = UiKit::Number(plate).Size(80, 48).At(Anchor::RIGHT, -12).Centered();
}

void DamageFlash(Widget parent, const Engine::AnimatorController& animations) {
    const auto flash = UiKit::Picture(parent, "ui/damage-flash").Named("Damage Flash").Fill();
    flash->aspect = Engine::ImageAspect::Stretch;
    // Transparent until the animator writes an "alpha" through the binding below; otherwise the
    // picture would cover the view from the start.
    flash->color.a = 0;
    flash.Add<Engine::Animator>(animations).BindValue("alpha", [image = flash.Get()](float a) { image->color.a = a; });
    flash.Add<Vantor::PlayerDamageScreenGFX>();
}

}

CombatHud BuildCombatHud(Widget parent, const Engine::AnimatorController& damageFlash, bool isDesktop) {
    const Widget overlay = UiKit::Canvas(parent.GetObject().GetScene(), "Combat Overlay", OVERLAY_SORT_ORDER);
    DamageFlash(overlay, damageFlash);

    // Falls hurt an unarmed player too.
    HealthPlate(UiKit::SafeArea(parent));

    const Widget root = parent.Child("Combat HUD").Fill().Hidden();
    const Widget safe = UiKit::SafeArea(root);
    // The crosshair hangs from the full-screen root, not from the safe area, whose centre can lie
    // off the screen's centre.
    return {root.GetObject(), Crosshair(root).GetObject(), WeaponPanel(safe, isDesktop)};
}

}
