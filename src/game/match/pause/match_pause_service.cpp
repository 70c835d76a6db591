/*
 * Pausing sets the flag, stops time and sound, blocks the controls and then raises the event;
 * Release undoes the first three and leaves the event to its caller. Both the phase and the focus
 * events can lead to an automatic pause.
 */
#include "game/match/pause/match_pause_service.h"

#include "engine/audio/audio_system.h"
#include "game/match/pause/pause_rules.h"
#include "game/player/health/player_controller_manager.h"
#include "game/player/input/application_focus_lock.h"
#include "game/player/input/player_controls_gate.h"

namespace Orvandel::Games::Match {

using Engine::Sender;

void MatchPauseService::Initialize() {
    // The clock and the audio belong to the world, so a known running state is set before the
    // first event.
    Freeze(false);
    _subscriptions += _phase.OnPhaseChangedEvent.Subscribe([this](Sender sender) { OnPhaseChanged(sender); });
    _subscriptions += _focus.OnAppFocusChangedEvent.Subscribe([this](Sender sender) { PauseWithoutFocus(sender); });
}

void MatchPauseService::Dispose() {
    _subscriptions.Clear();
    // Otherwise the world would stay frozen after the service is gone. No event is raised here.
    if (_isPaused) Release();
}

bool MatchPauseService::TryPause(Sender sender) {
    if (!MatchPauseRules::CanPause(_phase.Phase(), _isPaused)) return false;
    _isPaused = true;
    Freeze(true);
    _gate.Block(this);
    OnPauseChangedEvent.Raise(sender);
    return true;
}

bool MatchPauseService::TryResume(Sender sender) {
    if (!_isPaused || _phase.Phase() != MatchPhase::Playing) return false;
    Release();
    // The cooldown is measured in playing seconds, so quick pausing and resuming can't renew the
    // invulnerability each time.
    if (MatchPauseRules::ShouldGrantResumeInvulnerability(_phase.PlayingSeconds(), _lastResumeGrantSeconds,
                                                          _settings.ResumeInvulnerabilityCooldownSeconds)) {
        _lastResumeGrantSeconds = _phase.PlayingSeconds();
        _player.GrantInvulnerability(_settings.ResumeInvulnerabilitySeconds);
    }
    OnPauseChangedEvent.Raise(sender);
    return true;
}

void MatchPauseService::OnPhaseChanged(Sender sender) {
    if (_isPaused && _phase.Phase() != MatchPhase::Playing) {
        Release();
        OnPauseChangedEvent.Raise(sender);
    } else {
        // Focus may have been lost before play began, when a pause was refused, so it is checked
        // again on each phase change.
        PauseWithoutFocus(this);
    }
}

void MatchPauseService::PauseWithoutFocus(Sender sender) {
    if (MatchPauseRules::ShouldAutoPause(_phase.Phase(), _focus.HasFocus(), _isPaused)) TryPause(sender);
}

void MatchPauseService::Freeze(bool isFrozen) {
    _world.GetClock().SetTimeScale(isFrozen ? PAUSED_TIME_SCALE : RUNNING_TIME_SCALE);
    _world.Get<Engine::AudioSystem>().SetPaused(isFrozen);
}

void MatchPauseService::Release() {
    _isPaused = false;
    Freeze(false);
    _gate.Unblock(this);
}

}
