#pragma once

#include "game/match/core/match_phase.h"
#include "game/match/core/match_settings.h"
#include "game/match/nextbots/nextbot_fleet.h"
#include "game/player/input/player_controls_gate.h"

namespace Orvandel {
class PlayerControllerManager;
}

namespace Orvandel::Games::Match {

namespace MatchPhaseEffectsRules {

constexpr bool BlocksControls(MatchPhase phase) {
    return phase != MatchPhase::Playing;
}

// After a catch the bots stay where they are, for the camera to fly to.
constexpr NextBots::FleetState FleetStateFor(MatchPhase phase, MatchEndReason reason) {
    if (phase == MatchPhase::Playing) return NextBots::FleetState::Drive;
    if (phase == MatchPhase::Results && reason != MatchEndReason::Caught) return NextBots::FleetState::Stopped;
    return NextBots::FleetState::Hold;
}

}

// Lets the player and the bots move only during play. What is held through the countdown stays held.
class MatchPhaseEffects final : public Engine::IInitializable,
                                public Engine::IDisposable,
                                public Player::Input::IKeepsHeldInput {
public:
    MatchPhaseEffects(IMatchPhaseSource& phase, Player::Input::PlayerControlsGate& gate, NextBots::NextbotFleet& fleet,
                      PlayerControllerManager& player, const MatchSettings& settings)
        : _phase(phase), _gate(gate), _fleet(fleet), _player(player), _settings(settings) {}

    void Initialize() override;
    void Dispose() override { _phaseChanged.Reset(); }

private:
    void OnPhaseChanged();
    void Apply();

    IMatchPhaseSource& _phase;
    Player::Input::PlayerControlsGate& _gate;
    NextBots::NextbotFleet& _fleet;
    PlayerControllerManager& _player;
    const MatchSettings& _settings;
    Engine::Subscription _phaseChanged;
};

}
