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

Widget Plate(Widget parent, std::string name, float height) {
    return UiKit::Box(parent, Theme::HUD_PLATE, std::move(name))
        .Rounded(Theme::CORNER)
        .Row(Theme::GAP, {Theme::WIDE_GAP, 0})
        .Height(height)
        .FitWidth();
}

}

void BuildRoyaleHud(Widget parent) {
    const Widget hud = parent.Child("Royale HUD").Fill();
    Scene& scene = hud.GetObject().GetScene();
    if (auto* manager = scene.Find<RoyaleManager>(Search::IncludeInactive)) {
        manager->GetObject().Require<GameModeController>().AddExtraObject(hud.GetObject());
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
    UiKit::Box(plate, Theme::MUTED.WithAlpha(0.4f), "Divider").Size(Theme::BORDER, Theme::ICON_SIZE);
    UiKit::Icon(plate, "silver");
    const auto silver = UiKit::Number(plate).Tint(Theme::SILVER);
    silver.Add<UI_RoyaleRewardCounter>(*silver);

    hud.Add<RoyaleHudView>(*banner, *wave, *towers, &scene.GetWorld().Get<Assets>().GetClip("sounds/match/wave"));
}

}
