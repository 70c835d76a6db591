/*
 * Turns the match phase into a block on the controls and a state for the fleet.
 */
#include "game/match/core/match_phase_effects.h"

#include "game/player/health/player_controller_manager.h"

namespace Orvandel::Games::Match {

void MatchPhaseEffects::Initialize() {
    _phaseChanged = _phase.OnPhaseChangedEvent.Subscribe([this](Engine::Sender) { OnPhaseChanged(); });
    // The event tells only of later changes, so the current phase is applied by hand.
    Apply();
}

void MatchPhaseEffects::OnPhaseChanged() {
    Apply();
    // Kept out of Apply, which Initialize runs as well.
    if (_phase.Phase() == MatchPhase::Playing) _player.GrantInvulnerability(_settings.StartInvulnerabilitySeconds);
}

void MatchPhaseEffects::Apply() {
    if (MatchPhaseEffectsRules::BlocksControls(_phase.Phase())) {
        _gate.Block(this);
    } else {
        _gate.Unblock(this);
    }
    _fleet.SetState(this, MatchPhaseEffectsRules::FleetStateFor(_phase.Phase(), _phase.EndReason()));
}

}
