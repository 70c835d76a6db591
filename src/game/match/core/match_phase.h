#pragma once

#include "engine/core/event.h"
#include "engine/core/sender.h"
#include "game/data/catalog/enums.h"

namespace Orvandel::Games::Match {

enum class MatchPhase { WarmUp, Playing, Results };
enum class MatchEndReason { Caught, Won, Quit };

// What the rest of the map scene knows of the match's course.
class IMatchPhaseSource {
public:
    virtual ~IMatchPhaseSource() = default;

    // After every change of phase. The countdown is a part of the warm-up, and raises nothing.
    Engine::Event<Engine::Sender> OnPhaseChangedEvent;

    virtual MatchPhase Phase() const = 0;
    // Means something only in Results.
    virtual MatchEndReason EndReason() const = 0;
    virtual GameMode Mode() const = 0;
    // Game time spent in Playing.
    virtual float PlayingSeconds() const = 0;
};

// What a mode adds to the match.
class IGameModeRules {
public:
    virtual ~IGameModeRules() = default;

    virtual GameMode Mode() const = 0;
    // True once the player has won.
    virtual bool WantsPhaseEnd() const = 0;
    // Runs before any listener hears of the phase.
    virtual void OnPhaseEnter(MatchPhase phase) = 0;
    virtual int GetScore(float playingSeconds) const = 0;
};

}
