/*
 * Describes the match as a chain of steps, each a phase with an optional timer, and declares the
 * machine that walks it. WarmUp has two steps: an open one that waits for TryStartPlaying, and a
 * timed one for the countdown.
 */
#pragma once

#include "game/match/core/match_phase.h"

namespace Orvandel::Games::Match {

struct MatchPhaseStep {
    static constexpr MatchPhaseStep Open(MatchPhase phase) { return {phase, 0, false}; }
    // Zero or negative seconds give a step without a timer, which Advance would never end by
    // itself.
    static constexpr MatchPhaseStep Timed(MatchPhase phase, float seconds) { return {phase, seconds, seconds > 0}; }

    MatchPhase Phase;
    float Seconds;
    bool HasTimer;
};

namespace MatchPhaseFlow {

constexpr MatchPhaseStep First() {
    return MatchPhaseStep::Open(MatchPhase::WarmUp);
}

constexpr MatchPhaseStep Countdown(float seconds) {
    return MatchPhaseStep::Timed(MatchPhase::WarmUp, seconds);
}

// Advance asks for this when a timer runs out. WarmUp leads to Playing, and both other phases lead
// to Results.
constexpr MatchPhaseStep Next(MatchPhase current) {
    return MatchPhaseStep::Open(current == MatchPhase::WarmUp ? MatchPhase::Playing : MatchPhase::Results);
}

}

// The phase machine: warm-up, countdown, play, results. It knows nothing of the scene.
class MatchFlow {
public:
    MatchFlow(IGameModeRules& rules, float countdownSeconds) : _rules(rules), _countdownSeconds(countdownSeconds) {}

    Engine::Event<Engine::Sender> OnPhaseChangedEvent;

    MatchPhase Phase() const { return _step.Phase; }
    MatchEndReason EndReason() const { return _endReason; }
    float PlayingSeconds() const { return static_cast<float>(_playingSeconds); }
    bool IsWarmUpEntered() const { return _isWarmUpEntered; }
    // Both warm-up steps report the same phase, so the timer is what tells the countdown from the
    // wait before it.
    bool IsCountingDown() const { return _isWarmUpEntered && Phase() == MatchPhase::WarmUp && _step.HasTimer; }
    float CountdownSecondsLeft() const;

    bool TryEnterWarmUp(Engine::Sender sender);
    bool TryStartPlaying(Engine::Sender sender);
    bool TryEnd(Engine::Sender sender, MatchEndReason reason);
    void Advance(Engine::Sender sender, float deltaTime);

private:
    void Enter(Engine::Sender sender, MatchPhaseStep step);

    IGameModeRules& _rules;
    float _countdownSeconds;
    MatchPhaseStep _step = MatchPhaseFlow::First();
    float _stepElapsed = 0;
    // A double loses less than a float when many small tick times are added up.
    double _playingSeconds = 0;
    MatchEndReason _endReason = MatchEndReason::Caught;
    bool _isWarmUpEntered = false;
};

}
