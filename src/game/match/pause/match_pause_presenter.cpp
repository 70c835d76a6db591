/*
 * Turns key presses and view clicks into requests to the pause service, and the service's change
 * event into what the view shows. The panel is shown or hidden only in OnPauseChanged, so a pause
 * from any source, such as lost focus, looks the same. Tick also lets the quit confirmation run
 * out.
 */
#include "game/match/pause/match_pause_presenter.h"

#include "engine/core/random.h"
#include "game/match/pause/match_pause_view.h"
#include "game/player/input/player_input_source.h"

namespace Orvandel::Games::Match {

void MatchPausePresenter::Initialize() {
    _subscriptions += _view.ResumeClicked.Subscribe([this] { _pause.TryResume(this); });
    _subscriptions += _view.MenuClicked.Subscribe([this] { OnMenuClicked(); });
    _subscriptions += _view.SettingsClicked.Subscribe([this] { OnSettingsClicked(); });
    _subscriptions += _view.BackClicked.Subscribe([this] { CloseSettings(); });
    _subscriptions += _pause.OnPauseChangedEvent.Subscribe([this](Engine::Sender) { OnPauseChanged(); });
    _view.ShowSettings(false);
}

void MatchPausePresenter::Tick() {
    if (_input.ConsumePressed(Player::Input::PlayerButtons::Pause)) _pause.TryPause(this);
    if (_input.ConsumeMenuToggle()) OnMenuToggle();
    if (_exitConfirm.TryExpire(_clock.Now())) _view.SetMenuConfirm(false);
}

void MatchPausePresenter::OnMenuToggle() {
    // Leaving at the start comes first, then closing the settings, and only then the pause itself,
    // so one press steps back one level.
    if (_startExit.CanLeave()) {
        _startExit.TryLeave(this);
    } else if (_isSettingsOpen) {
        CloseSettings();
    } else {
        TogglePause();
    }
}

void MatchPausePresenter::TogglePause() {
    if (_pause.IsPaused()) {
        _pause.TryResume(this);
    } else {
        _pause.TryPause(this);
    }
}

void MatchPausePresenter::OnMenuClicked() {
    if (!_pause.IsPaused()) return;
    // The first press only changes the caption; the second, in time, restores it and quits.
    const bool isConfirmed = _exitConfirm.TryConfirm(_clock.Now());
    _view.SetMenuConfirm(!isConfirmed);
    if (isConfirmed) QuitToMenu();
}

// Ending the match pays its reward and releases the pause, both before the exit begins.
void MatchPausePresenter::QuitToMenu() {
    // If the match can't be ended, no exit starts.
    if (_director.TryEnd(this, MatchEndReason::Quit)) _exitFlow.TryExit(this, MatchExitTarget::Menu, _random.Value());
}

void MatchPausePresenter::OnSettingsClicked() {
    if (!_pause.IsPaused() || _isSettingsOpen) return;
    CancelExitConfirm();
    _isSettingsOpen = true;
    _view.ShowSettings(true);
}

void MatchPausePresenter::CloseSettings() {
    // The exchange clears the flag and tells whether it was set, so closing twice touches the view
    // once.
    if (std::exchange(_isSettingsOpen, false)) _view.ShowSettings(false);
}

void MatchPausePresenter::HideSettingsOnResume() {
    if (std::exchange(_isSettingsOpen, false)) _view.HideSettingsWithoutMenu();
}

void MatchPausePresenter::OnPauseChanged() {
    CancelExitConfirm();
    if (_pause.IsPaused()) {
        // Brings the menu back: a resume from the settings leaves both the menu and the settings
        // hidden.
        _view.ShowSettings(false);
    } else {
        HideSettingsOnResume();
    }
    _view.ShowPanel(_pause.IsPaused());
}

void MatchPausePresenter::CancelExitConfirm() {
    if (_exitConfirm.TryCancel()) _view.SetMenuConfirm(false);
}

}
