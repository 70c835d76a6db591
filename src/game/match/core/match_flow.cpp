/*
 * Moves the match from step to step, with Enter as the one place that tells the rules and the
 * listeners of a phase. Advance supplies the time, and does nothing until TryEnterWarmUp has
 * succeeded.
 */
#include "game/match/core/match_flow.h"

#include <algorithm>

namespace Orvandel::Games::Match {

using Engine::Sender;

float MatchFlow::CountdownSecondsLeft() const {
    return IsCountingDown() ? std::max(0.0f, _step.Seconds - _stepElapsed) : 0;
}

bool MatchFlow::TryEnterWarmUp(Sender sender) {
    if (_isWarmUpEntered) return false;
    _isWarmUpEntered = true;
    Enter(sender, MatchPhaseFlow::First());
    return true;
}

bool MatchFlow::TryStartPlaying(Sender sender) {
    if (!_isWarmUpEntered || Phase() != MatchPhase::WarmUp || IsCountingDown()) return false;
    if (_countdownSeconds > 0) {
        // The step is replaced without Enter because the phase stays WarmUp. With 3 seconds and
        // ticks of 1 second, the third Advance enters Playing.
        _step = MatchPhaseFlow::Countdown(_countdownSeconds);
        _stepElapsed = 0;
    } else {
        Enter(sender, MatchPhaseStep::Open(MatchPhase::Playing));
    }
    return true;
}

bool MatchFlow::TryEnd(Sender sender, MatchEndReason reason) {
    if (Phase() != MatchPhase::Playing) return false;
    // Stored before Enter, so whoever hears of Results reads the right reason.
    _endReason = reason;
    Enter(sender, MatchPhaseStep::Open(MatchPhase::Results));
    return true;
}

void MatchFlow::Advance(Sender sender, float deltaTime) {
    if (deltaTime <= 0 || !_isWarmUpEntered) return;
    if (Phase() == MatchPhase::Playing) {
        _playingSeconds += deltaTime;
        if (_rules.WantsPhaseEnd()) TryEnd(sender, MatchEndReason::Won);
    } else if (_step.HasTimer) {
        _stepElapsed += deltaTime;
        if (_stepElapsed >= _step.Seconds) Enter(sender, MatchPhaseFlow::Next(Phase()));
    }
}

void MatchFlow::Enter(Sender sender, MatchPhaseStep step) {
    // The new step is in place before anyone is called, and nothing is written after the raise, so
    // a listener may change the phase again without being overwritten.
    _step = step;
    _stepElapsed = 0;
    _rules.OnPhaseEnter(step.Phase);
    OnPhaseChangedEvent.Raise(sender);
}

}
