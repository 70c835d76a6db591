/*
 * Declares the one holder of the paused state, which others change through TryPause and TryResume
 * and follow through the event. Both return false and raise nothing when the request doesn't
 * apply.
 */
#pragma once

#include <limits>

#include "engine/inject/container.h"
#include "game/match/core/match_phase.h"
#include "game/match/core/match_settings.h"

namespace Engine {
class World;
}

namespace Orvandel {
class PlayerControllerManager;
}

namespace Orvandel::Games::Player::Input {
class ApplicationFocusLock;
class PlayerControlsGate;
}

namespace Orvandel::Games::Match {

// Freezes time, sound and the controls, only during play. Losing the focus pauses; regaining it does not resume.
class MatchPauseService final : public Engine::IInitializable, public Engine::IDisposable {
public:
    static constexpr float RUNNING_TIME_SCALE = 1;
    static constexpr float PAUSED_TIME_SCALE = 0;

    MatchPauseService(IMatchPhaseSource& phase, Player::Input::PlayerControlsGate& gate,
                      PlayerControllerManager& player, Player::Input::ApplicationFocusLock& focus,
                      const MatchSettings& settings, Engine::World& world)
        : _phase(phase), _gate(gate), _player(player), _focus(focus), _settings(settings), _world(world) {}

    // Raised after the state has changed, so handlers can read IsPaused. A phase change that ends
    // a pause raises it too.
    Engine::Event<Engine::Sender> OnPauseChangedEvent;

    bool IsPaused() const { return _isPaused; }
    bool TryPause(Engine::Sender sender);
    bool TryResume(Engine::Sender sender);

    void Initialize() override;
    void Dispose() override;

private:
    void OnPhaseChanged(Engine::Sender sender);
    void PauseWithoutFocus(Engine::Sender sender);
    void Freeze(bool isFrozen);
    void Release();

    IMatchPhaseSource& _phase;
    Player::Input::PlayerControlsGate& _gate;
    PlayerControllerManager& _player;
    Player::Input::ApplicationFocusLock& _focus;
    const MatchSettings& _settings;
    Engine::World& _world;
    // In playing seconds. Minus infinity makes the time since the last grant infinite, so the
    // first resume passes any finite cooldown.
    float _lastResumeGrantSeconds = -std::numeric_limits<float>::infinity();
    // While true, this service also holds a block on the gate under its own pointer, which Release
    // lifts.
    bool _isPaused = false;
    Engine::Subscriptions _subscriptions;
};

}
