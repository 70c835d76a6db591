/*
 * Decides when the results screen appears and what its buttons do. A win is shown as soon as the
 * Results phase begins, while a catch sets a deadline that Tick watches until the death sequence
 * ends or the time runs out. Leaving goes through the exit flow, whose state changes can give the
 * buttons back.
 */
#include "game/match/screens/match_results_presenter.h"

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "game/match/screens/death_sequence_manager.h"
#include "game/match/screens/match_results_view.h"

namespace Orvandel::Games::Match {

void MatchResultsPresenter::Initialize() {
    _view.Hide();
    _subscriptions += _view.AgainClicked.Subscribe([this] { Leave(MatchExitTarget::Again); });
    _subscriptions += _view.MenuClicked.Subscribe([this] { Leave(MatchExitTarget::Menu); });
    _subscriptions += _director.OnPhaseChangedEvent.Subscribe([this](Engine::Sender) { OnPhaseChanged(); });
    _subscriptions += _exitFlow.OnExitStateChangedEvent.Subscribe([this](Engine::Sender) {
        if (!_exitFlow.IsExiting()) _view.SetButtonsInteractable(true);
    });
}

void MatchResultsPresenter::Tick() {
    // The deadline is also the flag for waiting: without one Tick does nothing, and Show clears it
    // so the screen opens once.
    if (_revealDeadline && (_deathSequence.IsFinished() || _clock.UnscaledNow() >= *_revealDeadline)) Show();
}

// Whoever quits is already on the way out, and sees no results.
void MatchResultsPresenter::OnPhaseChanged() {
    if (_director.Phase() != MatchPhase::Results) return;
    if (_director.EndReason() == MatchEndReason::Won) Show();
    if (_director.EndReason() == MatchEndReason::Caught) {
        _revealDeadline = _clock.UnscaledNow() + _settings.CaughtRevealTimeoutSeconds;
    }
}

void MatchResultsPresenter::Show() {
    _revealDeadline.reset();
    _view.Show(MatchResultsTexts::Build(_director.Result(), _director.Mode(), _rewards.ExperienceInLevelBefore()));
    _view.SetAgainAvailable(_exitFlow.CanReload());
    _view.SetButtonsInteractable(true);
}

void MatchResultsPresenter::Leave(MatchExitTarget target) {
    _view.SetButtonsInteractable(false);
    // A refused exit hands the buttons back at once, or the player would be stuck on the results.
    if (!_exitFlow.TryExit(this, target, _random.Value())) _view.SetButtonsInteractable(true);
}

}
