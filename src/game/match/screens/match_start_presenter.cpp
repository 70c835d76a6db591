/*
 * Runs the start screen: it sets the objective and hint once, feeds the countdown to the view, and
 * clears the panel and the countdown away when the warm-up ends.
 */
#include "game/match/screens/match_start_presenter.h"

#include "game/match/screens/match_start_view.h"
#include "game/match/screens/match_texts.h"

namespace Orvandel::Games::Match {

void MatchStartPresenter::Initialize() {
    _subscriptions += _view.GoClicked.Subscribe([this] { OnGoClicked(); });
    _subscriptions += _view.BackClicked.Subscribe([this] { _startExit.TryLeave(this); });
    _subscriptions += _director.OnPhaseChangedEvent.Subscribe([this](Engine::Sender) { OnPhaseChanged(); });

    ItemPtr item;
    const BoostBase* boost = nullptr;
    const bool hasBoost = _equippedBoost.TryGetEquippedBoost(item, boost);
    _view.SetObjective(MatchObjectiveTexts::Objective(_director.Mode()));
    _view.SetHint(MatchObjectiveTexts::ControlsHint(_director.Mode(), _scheme.IsDesktop(), hasBoost));
    _view.HideCountdown();
}

void MatchStartPresenter::Tick() {
    if (!_director.IsCountingDown()) return;
    // Rounded up, so 2.3 seconds left shows 3 and the last second shows 1.
    const int number = static_cast<int>(std::ceil(_director.CountdownSecondsLeft()));
    // Stores the new number and compares the old one, so the view animates and ticks once per
    // number, not once per frame.
    if (std::exchange(_shownNumber, number) != number) _view.ShowCountdown(number);
}

void MatchStartPresenter::OnGoClicked() {
    // The panel stays open if the director refuses to start.
    if (_director.TryStartPlaying(this)) _view.ShowStartPanel(false);
}

void MatchStartPresenter::OnPhaseChanged() {
    if (_director.Phase() == MatchPhase::WarmUp) return;
    _view.HideCountdown();
    _view.ShowStartPanel(false);
    if (_director.Phase() == MatchPhase::Playing) _view.ShowGo();
}

}
