/*
 * Locks the cursor on desktop while the gate is open and frees it otherwise. It works from the
 * gate's change event, with one direct call at the start and an unconditional release at the end.
 */
#pragma once

#include "engine/input/input.h"
#include "game/app/settings/control_scheme.h"
#include "game/player/input/player_controls_gate.h"

namespace Orvandel::Games::Player::Input {

namespace CursorRules {

constexpr bool ShouldLock(bool isDesktop, bool isGateBlocked) {
    return isDesktop && !isGateBlocked;
}

}

// Captures the mouse while the gate is open.
class DesktopCursorService final : public Engine::IInitializable, public Engine::IDisposable {
public:
    DesktopCursorService(const Platform::ControlSchemeService& scheme, PlayerControlsGate& gate, Engine::Input& devices)
        : _scheme(scheme), _gate(gate), _devices(devices) {}

    void Initialize() override {
        _gateChanged = _gate.OnControlsGateChangedEvent.Subscribe([this](GateOwner) { Apply(); });
        // The event reports changes alone, so the state found at the start has to be applied here.
        Apply();
    }

    void Dispose() override {
        _gateChanged.Reset();
        // Comes after the unsubscription, so that no later gate change can lock the cursor again
        // through this service.
        _devices.SetCursorLocked(false);
    }

private:
    void Apply() { _devices.SetCursorLocked(CursorRules::ShouldLock(_scheme.IsDesktop(), _gate.IsBlocked())); }

    const Platform::ControlSchemeService& _scheme;
    PlayerControlsGate& _gate;
    Engine::Input& _devices;
    Engine::Subscription _gateChanged;
};

}
