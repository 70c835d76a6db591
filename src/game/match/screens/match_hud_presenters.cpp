/*
 * Shows or hides parts of the HUD when the phase or the pause changes, and rewrites the score line
 * when the score does.
 */
#include "game/match/screens/match_hud_presenters.h"

#include "game/match/screens/match_hud_views.h"
#include "game/match/screens/match_texts.h"
#include "game/player/touch/player_hud_input_view.h"

namespace Orvandel::Games::Match {

void MatchHudVisibilityPresenter::Initialize() {
    const auto refresh = [this](Engine::Sender) { Refresh(); };
    _subscriptions += _phase.OnPhaseChangedEvent.Subscribe(refresh);
    _subscriptions += _pause.OnPauseChangedEvent.Subscribe(refresh);
    // The events report changes only, so the state at the start is applied here.
    Refresh();
}

void MatchHudVisibilityPresenter::Refresh() {
    const auto isVisible = [this](std::span<const GameMode> onlyInModes) {
        return MatchHudRules::IsVisible(_phase.Phase(), _pause.IsPaused(), _phase.Mode(), onlyInModes);
    };
    for (MatchHudVisibilityView* view : _views) view->SetVisible(isVisible(view->OnlyInModes()));
    // The empty list lets the input HUD show in any mode, but never under the desktop scheme.
    _hud.SetVisible(!_scheme.IsDesktop() && isVisible({}));
}

void MatchScoreHudPresenter::Tick() {
    // The score is polled, and the text is built again only when the number differs.
    if (const int score = _director.Score(); score != _shownScore) Show(score);
}

void MatchScoreHudPresenter::Show(int score) {
    _shownScore = score;
    _shownLine = MatchScoreHudTexts::Format(_director.Mode(), score, std::move(_shownLine));
    _view.SetText(_shownLine);
}

}
