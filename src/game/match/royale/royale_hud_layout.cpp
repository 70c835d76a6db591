/*
 * Builds the royale part of the match HUD: a reward counter by the crosshair, a tower count at the
 * top and a wave banner under it. The widgets are made here, then handed to the components that
 * fill them in. The reward counter needs a RoyaleManager and is left out when the scene has none.
 */
#include "game/match/royale/royale_hud_layout.h"

#include "engine/assets/assets.h"
#include "engine/scene/world.h"
#include "game/app/ui/ui_kit.h"
#include "game/match/modes/game_mode_controller.h"
#include "game/match/royale/royale_hud_view.h"
#include "game/match/royale/royale_manager.h"

namespace Orvandel::Games::Royale {

using namespace Engine;

namespace {

// The shared look of all three plates: a rounded row of fixed height that grows with its content.
Widget Plate(Widget parent, std::string name, float height) {
    return UiKit::Box(parent, Theme::HUD_PLATE, std::move(name))
        .Rounded(Theme::CORNER)
        .Row(Theme::GAP, {Theme::WIDE_GAP, 0})
        .Height(height)
        .FitWidth();
}

// Shows its group for a moment after each hit on a tower.
class ShownOnTowerHit : public Component {
public:
    ShownOnTowerHit(CanvasGroup& group, RoyaleManager& manager) : _group(group), _manager(manager) {}

    void OnCreate() override {
        _group.alpha = 0;
        // The amount is ignored; the change itself is the signal. Each hit sets the full time
        // again, so quick hits keep the counter visible instead of adding up.
        _manager.OnRewardChanged.Listen(*this, [this](int) { _secondsLeft = SHOWN_SECONDS; });
    }

    void OnUpdate() override {
        _secondsLeft = std::max(_secondsLeft - GetClock().DeltaTime(), 0.0f);
        // Alpha stays at 1 until the last 0.3 seconds and then falls evenly: 0.15 seconds left
        // gives 0.5. After a single hit that is 1.3 seconds in full view, then the fade.
        _group.alpha = Clamp01(_secondsLeft / FADE_SECONDS);
    }

private:
    static constexpr float SHOWN_SECONDS = 1.6f;
    static constexpr float FADE_SECONDS = 0.3f;

    CanvasGroup& _group;
    RoyaleManager& _manager;
    float _secondsLeft = 0;
};

// Beside the crosshair, where the eyes of whoever shoots at a tower are.
void BuildRewardCounter(Widget hud, RoyaleManager& manager) {
    const auto group = UiKit::Group(hud, "Reward");
    // The counter sits near the middle of the screen and must not catch input.
    group->blocksInput = false;
    // Works on the group's alpha, so the plate, icon and number fade together.
    group.Add<ShownOnTowerHit>(*group, manager);
    const Widget plate = Plate(group, "Plate", 56).At(Anchor::CENTER, -170, -70);
    UiKit::Icon(plate, "silver");
    const auto silver = UiKit::Number(plate).Tint(Theme::SILVER);
    silver.Add<UI_RoyaleRewardCounter>(*silver);
}

}

void BuildRoyaleHud(Widget parent) {
    const Widget hud = parent.Child("Royale HUD").Fill();
    Scene& scene = hud.GetObject().GetScene();
    // The search includes inactive objects, so a manager that is not switched on yet is found as
    // well.
    if (auto* manager = scene.Find<RoyaleManager>(Search::IncludeInactive)) {
        manager->GetObject().Require<GameModeController>().AddExtraObject(hud.GetObject());
        BuildRewardCounter(hud, *manager);
    }

    // Under the match's score line.
    const Widget progress = Plate(hud, "Progress", 56).At(Anchor::TOP, 0, -112);
    UiKit::Icon(progress, "tower");
    const auto towers = UiKit::Number(progress);

    const auto banner = UiKit::Group(hud, "Wave Banner");
    banner->blocksInput = false;
    const Widget plate = Plate(banner, "Plate", 104).At(Anchor::TOP, 0, -208);
    UiKit::Icon(plate, "skull", 56).Tint(Theme::DANGER);
    const auto wave = UiKit::Title(plate);

    // Added last, because it needs the banner, the wave title and the tower number built above.
    hud.Add<RoyaleHudView>(*banner, *wave, *towers, &scene.GetWorld().Get<Assets>().GetClip("sounds/match/wave"));
}

}
