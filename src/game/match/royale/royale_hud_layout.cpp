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

    const Widget progress = Plate(hud, "Progress", Theme::CONTROL_HEIGHT).At(Anchor::TOP, 0, -Theme::WIDE_GAP);
    UiKit::Icon(progress, "tower");
    const auto towers = UiKit::Number(progress);
    UiKit::Box(progress, Theme::MUTED.WithAlpha(0.4f), "Divider").Size(Theme::BORDER, Theme::ICON_SIZE);
    UiKit::Icon(progress, "silver");
    const auto silver = UiKit::Number(progress).Tint(Theme::SILVER);
    silver.Add<UI_RoyaleRewardCounter>(*silver);

    const auto banner = UiKit::Group(hud, "Wave Banner");
    banner->blocksInput = false;
    const Widget plate = Plate(banner, "Plate", 104).At(Anchor::TOP, 0, -176);
    UiKit::Icon(plate, "skull", 56).Tint(Theme::DANGER);
    const auto wave = UiKit::Title(plate);

    hud.Add<RoyaleHudView>(*banner, *wave, *towers, &scene.GetWorld().Get<Assets>().GetClip("sounds/match/wave"));
}

}
