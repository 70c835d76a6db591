/*
 * Holds the pause conditions as pure functions and the two-press quit as a small state machine
 * that is given the time by its caller.
 */
#pragma once

#include <utility>

#include "game/match/core/match_phase.h"

namespace Orvandel::Games::Match {

namespace MatchPauseRules {

constexpr bool CanPause(MatchPhase phase, bool isPaused) {
    return phase == MatchPhase::Playing && !isPaused;
}

constexpr bool ShouldAutoPause(MatchPhase phase, bool hasFocus, bool isPaused) {
    return CanPause(phase, isPaused) && !hasFocus;
}

constexpr bool ShouldGrantResumeInvulnerability(float playingSeconds, float lastGrantSeconds, float cooldownSeconds) {
    return playingSeconds - lastGrantSeconds >= cooldownSeconds;
}

}

// Quitting takes two presses within a window of time.
class PauseExitConfirm {
public:
    explicit PauseExitConfirm(float windowSeconds) : _windowSeconds(windowSeconds) {}

    bool IsPending() const { return _isPending; }

    // True for the second press; a first one opens the window.
    bool TryConfirm(double now) {
        // With a window of 3 seconds and a first press at 10, a press at 12 confirms. One at 13
        // has expired and opens a new window instead.
        if (_isPending && !HasExpired(now)) return TryCancel();
        _requestedAt = now;
        _isPending = true;
        return false;
    }

    // True only once per request, since TryCancel gives false when nothing is pending.
    bool TryExpire(double now) { return HasExpired(now) && TryCancel(); }
    bool TryCancel() { return std::exchange(_isPending, false); }

private:
    bool HasExpired(double now) const { return _windowSeconds <= now - _requestedAt; }

    float _windowSeconds;
    double _requestedAt = 0;
    bool _isPending = false;
};

}
