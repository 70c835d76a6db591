#pragma once

#include "game/match/core/match_director.h"
#include "game/match/exit/match_exit_flow.h"

namespace Orvandel::Games::Match {

namespace MatchStartExitRules {

constexpr bool CanLeave(bool isWarmUpEntered, MatchPhase phase, bool isCountingDown) {
    return isWarmUpEntered && phase == MatchPhase::WarmUp && !isCountingDown;
}

}

// The way back from the start screen. Nothing was played, so nothing is paid and no ad is shown.
class MatchStartExit {
public:
    static constexpr float NO_AD_ROLL = 1;

    MatchStartExit(const MatchDirector& director, MatchExitFlow& exitFlow) : _director(director), _exitFlow(exitFlow) {}

    bool CanLeave() const {
        return MatchStartExitRules::CanLeave(_director.IsWarmUpEntered(), _director.Phase(),
                                             _director.IsCountingDown());
    }

    bool TryLeave(Engine::Sender sender) {
        return CanLeave() && _exitFlow.TryExit(sender, MatchExitTarget::Menu, NO_AD_ROLL);
    }

private:
    const MatchDirector& _director;
    MatchExitFlow& _exitFlow;
};

}
