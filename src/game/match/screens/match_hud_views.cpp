/*
 * Builds HUD groups that depend on the mode, and the plate with the score. Each group carries its
 * list of modes and a canvas group, which SetVisible switches when the presenter has applied its
 * rule. The plate uses such groups for its own icon.
 */
#include "game/match/screens/match_hud_views.h"

#include "game/app/ui/ui_kit.h"

namespace Orvandel::Games::Match {
namespace {

constexpr float SCORE_HEIGHT = 80;
constexpr float SCORE_SIZE = 48;
constexpr float SCORE_ICON = 44;

}

// The canvas group pointer is null until this sets it, and SetVisible does not check, so create
// the view only through here.
Widget MatchHudVisibilityView::Build(Widget parent, std::string name, std::vector<GameMode> onlyInModes) {
    const auto group = UiKit::Group(parent, std::move(name));
    auto& view = group.Add<MatchHudVisibilityView>();
    view._onlyInModes = std::move(onlyInModes);
    view._canvasGroup = group;
    return group;
}

void MatchHudVisibilityView::SetVisible(bool visible) {
    // The object stays active and only turns transparent. Input has to be switched off as well, or
    // an unseen group would still catch it.
    _canvasGroup->alpha = visible ? 1 : 0;
    _canvasGroup->interactable = _canvasGroup->blocksInput = visible;
}

MatchScoreHudView& MatchScoreHudView::Build(Widget parent) {
    const auto plate = UiKit::Box(parent, Theme::HUD_PLATE, "Score").Rounded().Height(SCORE_HEIGHT).FitWidth();
    plate.At(Anchor::TOP, 0, -Theme::WIDE_GAP).Row(Theme::GAP, {Theme::WIDE_GAP, 0, Theme::PADDING, 0});

    // The three icons share this one slot; each is listed for a different mode, so the rule lets
    // no more than one show.
    const Widget icon = plate.Child("ModeIcon").Size(SCORE_ICON);
    UiKit::Icon(MatchHudVisibilityView::Build(icon, "Run", {GameMode::Run}), "clock").Fill().Tint(Theme::ACTION);
    UiKit::Icon(MatchHudVisibilityView::Build(icon, "Shoot", {GameMode::Shoot}), "skull").Fill().Tint(Theme::ACTION);
    UiKit::Icon(MatchHudVisibilityView::Build(icon, "Royale", {GameMode::Royale}), "silver").Fill();

    auto& view = plate.Add<MatchScoreHudView>();
    view._scoreText = UiKit::Number(plate).FontSize(SCORE_SIZE);
    return view;
}

}
