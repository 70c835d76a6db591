/*
 * Declares two independent listeners to the player's catch event, one that blocks the controls
 * gate and one that drives haptics. Both subscribe in Initialize and let go in Dispose, and
 * neither owns the services it refers to.
 */
#pragma once

#include "game/app/haptics/haptics_service.h"
#include "game/player/health/player_controller_manager.h"

namespace Orvandel::Games::Player {

// Closes the gate for good when the player is caught.
class DeathControlsLock final : public Engine::IInitializable, public Engine::IDisposable {
public:
    DeathControlsLock(PlayerControllerManager& player, Input::PlayerControlsGate& gate)
        : _player(player), _gate(gate) {}

    void Initialize() override;
    // Ends the subscription but does not unblock the gate: once the player is caught, this object
    // stays among the blockers.
    void Dispose() override { _caught.Reset(); }

private:
    PlayerControllerManager& _player;
    Input::PlayerControlsGate& _gate;
    Engine::Subscription _caught;
};

// One pulse for each hit, and one for the catch.
class HapticsFeedbackPresenter final : public Engine::IInitializable, public Engine::IDisposable {
public:
    HapticsFeedbackPresenter(Haptics::IHapticsService& haptics, PlayerControllerManager& player)
        : _haptics(haptics), _player(player) {}

    void Initialize() override;
    void Dispose() override { _subscriptions.Clear(); }

private:
    Haptics::IHapticsService& _haptics;
    PlayerControllerManager& _player;
    // Holds the catch subscription and, if the player has health, the damage one, so that both end
    // together.
    Engine::Subscriptions _subscriptions;
};

}
