#pragma once

#include "engine/core/sender.h"
#include "engine/scene/component.h"
#include "game/player/input/player_controls_gate.h"

namespace Orvandel::Games::Player::Input {

struct AppFocusState {
    bool IsFocusLost = false;
    bool IsPaused = false;

    bool ShouldBlock() const { return IsFocusLost || IsPaused; }
    AppFocusState WithFocus(bool hasFocus) const { return {!hasFocus, IsPaused}; }
    AppFocusState WithPause(bool isPaused) const { return {IsFocusLost, isPaused}; }
};

// Blocks the gate while the application is out of focus or in the background.
class ApplicationFocusLock : public Engine::Component {
public:
    Engine::Event<Engine::Sender> OnAppFocusChangedEvent;

    // Focus may have gone before the gate came.
    void Construct(PlayerControlsGate& gate);

    bool HasFocus() const { return !_state.ShouldBlock(); }

    void OnCreate() override;
    void OnDestroy() override;

private:
    void Apply(AppFocusState next);

    PlayerControlsGate* _gate = nullptr;
    AppFocusState _state;
    Engine::Subscriptions _subscriptions;
};

}
