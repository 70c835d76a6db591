/*
 * Joins focus and pause into one state and blocks the gate while either calls for it. The gate may
 * arrive before or after OnCreate: the state is tracked without it, and Construct catches up.
 */
#include "game/player/input/application_focus_lock.h"

#include "engine/input/input.h"

namespace Orvandel::Games::Player::Input {

void ApplicationFocusLock::Construct(PlayerControlsGate& gate) {
    _gate = &gate;
    if (_state.ShouldBlock()) _gate->Block(this);
}

void ApplicationFocusLock::OnCreate() {
    auto& input = GetWorld().Get<Engine::Input>();
    _subscriptions += input.FocusChanged.Subscribe([this](bool hasFocus) { Apply(_state.WithFocus(hasFocus)); });
    _subscriptions += input.PauseChanged.Subscribe([this](bool isPaused) { Apply(_state.WithPause(isPaused)); });
    // The player may have switched away while the map was loading.
    Apply(_state.WithFocus(input.HasFocus()));
}

void ApplicationFocusLock::OnDestroy() {
    _subscriptions.Clear();
    // Does nothing if this lock holds no block, so the state need not be checked.
    if (_gate) _gate->Unblock(this);
}

void ApplicationFocusLock::Apply(AppFocusState next) {
    const bool wasBlocking = _state.ShouldBlock();
    _state = next;
    // Focus lost and then a pause make one block, and regaining focus while still paused does not
    // lift it.
    if (next.ShouldBlock() == wasBlocking) return;
    if (_gate && wasBlocking) _gate->Unblock(this);
    if (_gate && !wasBlocking) _gate->Block(this);
    OnAppFocusChangedEvent.Raise(this);
}

}
