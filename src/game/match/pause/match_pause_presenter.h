/*
 * Declares the link between the pause service, the input and the pause view. It holds only what
 * concerns the panel itself, the pending quit and whether the settings are open; whether the match
 * is paused is always asked of the service. Initialize makes the subscriptions and Dispose drops
 * them.
 */
#pragma once

#include "game/app/loading/unscaled_clock.h"
#include "game/match/exit/match_start_exit.h"
#include "game/match/pause/match_pause_service.h"
#include "game/match/pause/pause_rules.h"

namespace Engine {
class Random;
}

namespace Orvandel::Games::Player::Input {
class PlayerInputSource;
}

namespace Orvandel::Games::Match {

class IMatchPauseView;

// The pause panel, and the menu key wherever it is pressed.
class MatchPausePresenter final : public Engine::IInitializable, public Engine::ITickable, public Engine::IDisposable {
public:
    static constexpr float EXIT_CONFIRM_SECONDS = 3;

    MatchPausePresenter(MatchPauseService& pause, MatchDirector& director, MatchExitFlow& exitFlow,
                        MatchStartExit& startExit, Player::Input::PlayerInputSource& input,
                        const Loading::IUnscaledClock& clock, Engine::Random& random, IMatchPauseView& view)
        : _pause(pause),
          _director(director),
          _exitFlow(exitFlow),
          _startExit(startExit),
          _input(input),
          _clock(clock),
          _random(random),
          _view(view) {}

    void Initialize() override;
    void Tick() override;
    // The handlers capture `this`, so they must not outlive the presenter.
    void Dispose() override { _subscriptions.Clear(); }

private:
    void OnMenuClicked();
    void OnSettingsClicked();
    void OnMenuToggle();
    void OnPauseChanged();
    void TogglePause();
    void QuitToMenu();
    void CloseSettings();
    void HideSettingsOnResume();
    void CancelExitConfirm();

    MatchPauseService& _pause;
    MatchDirector& _director;
    MatchExitFlow& _exitFlow;
    MatchStartExit& _startExit;
    Player::Input::PlayerInputSource& _input;
    // Unscaled, because the quit confirmation has to run out while the pause holds the match's
    // time at zero.
    const Loading::IUnscaledClock& _clock;
    Engine::Random& _random;
    IMatchPauseView& _view;
    PauseExitConfirm _exitConfirm{EXIT_CONFIRM_SECONDS};
    // Set only while paused, and cleared by going back or by any resume.
    bool _isSettingsOpen = false;
    Engine::Subscriptions _subscriptions;
};

}
