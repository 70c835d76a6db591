/*
 * Merges HUD and desktop input into one frame for each Read and turns drags and mouse movement
 * into view angles. Presses from both devices gather in the shared state, where Read and
 * ConsumePressed find them. A blocked gate stops the normal flow, and a gate change clears what
 * has gathered.
 */
#include "game/player/input/player_input_source.h"

#include "game/app/settings/look_sensitivity_rules.h"

namespace Orvandel::Games::Player::Input {
namespace {

using Engine::Vec2;

constexpr float FULL_STICK = 1;
constexpr float NORMAL_PITCH_SIGN = -1;
constexpr float INVERTED_PITCH_SIGN = 1;

}

PlayerInputSource::PlayerInputSource(IPlayerHudInput& hud, IPlayerDesktopInput& desktop, PlayerControlsGate& gate,
                                     const Settings::ControlsSettingsService& settings, const Engine::Screen& screen)
    : _hud(hud), _desktop(desktop), _gate(gate), _settings(settings), _screen(screen) {}

void PlayerInputSource::Initialize() {
    _gateChanged =
        _gate.OnControlsGateChangedEvent.Subscribe([this](GateOwner owner) { OnControlsGateChanged(owner); });
}

PlayerInputFrame PlayerInputSource::Read(float deltaTime) {
    if (_gate.IsBlocked()) {
        // Input made while blocked is thrown away each frame, so that it does not burst out when
        // the gate opens.
        Drain();
        _lastLookPixels = Vec2(0);
        return _state.BlockedFrame();
    }
    // Has to come before TakeFrame, which looks for the jump press among the gathered ones.
    GatherPresses();
    Look();
    // Stick and keys both full forward add up to 2 and are cut back to 1, so two devices run no
    // faster than one.
    const Vec2 move = Engine::ClampLength(_hud.Move() + _desktop.Move(), FULL_STICK);
    return _state.TakeFrame(move, Held(), _settings.IsAutoJumpEnabled(), deltaTime);
}

bool PlayerInputSource::ConsumePressed(PlayerButtons button) {
    if (_gate.IsBlocked()) return false;
    GatherPresses();
    return _state.ConsumePressed(button);
}

bool PlayerInputSource::IsHeld(PlayerButtons button) const {
    return !_gate.IsBlocked() && HasAll(Held(), button);
}

int PlayerInputSource::ConsumeWeaponScroll() {
    // Taken before the gate is checked, so that a scroll made while blocked is dropped and not
    // kept for later.
    const int steps = _desktop.ConsumeWeaponScroll();
    return _gate.IsBlocked() ? 0 : steps;
}

void PlayerInputSource::Rotate(float yawDegrees, float pitchDegrees) {
    if (!_gate.IsBlocked()) _state.Rotate(yawDegrees, pitchDegrees);
}

void PlayerInputSource::Look() {
    const Vec2 drag = _hud.ConsumeLookPixels();
    const Vec2 mouse = _desktop.ConsumeMouseDelta();
    _lastLookPixels = drag + mouse;

    const float sensitivity = _settings.LookSensitivity();
    // The aim scale enters each part once: through the sensitivity for touch, and on the result
    // for the mouse.
    const Vec2 degrees = LookSensitivityRules::TouchDegrees(drag, _screen.Size().y, sensitivity * _aimScale) +
                         LookSensitivityRules::MouseDegrees(mouse, sensitivity) * _aimScale;
    // Positive pitch looks down, so 5 degrees of upward movement lower the pitch by 5, or raise it
    // by 5 when inverted.
    _state.Rotate(degrees.x, degrees.y * (_settings.IsInvertY() ? INVERTED_PITCH_SIGN : NORMAL_PITCH_SIGN));
}

void PlayerInputSource::Drain() {
    _hud.ConsumePressed();
    _hud.ConsumeLookPixels();
    _desktop.Drain();
}

void PlayerInputSource::OnControlsGateChanged(GateOwner owner) {
    // Just an opening by a marked owner keeps held input; a closing always releases it.
    if (!_gate.IsBlocked() && owner.KeepsHeldInput()) {
        Drain();
    } else {
        _hud.ReleaseAll();
        _desktop.ReleaseAll();
    }
    // Clears waiting presses and the jump hold but leaves yaw and pitch, so the view does not
    // jump.
    _state.Reset();
}

}
