#pragma once

#include "engine/inject/container.h"
#include "engine/platform/screen.h"
#include "game/app/settings/controls_settings_service.h"
#include "game/player/input/player_controls_gate.h"
#include "game/player/input/player_input_devices.h"
#include "game/player/input/player_input_state.h"

namespace Orvandel::Games::Player::Input {

// Merges the touch HUD with the keyboard and mouse, behind the gate, and owns the view angles.
class PlayerInputSource final : public Engine::IInitializable, public Engine::IDisposable {
public:
    static constexpr float NORMAL_AIM_SCALE = 1;

    PlayerInputSource(IPlayerHudInput& hud, IPlayerDesktopInput& desktop, PlayerControlsGate& gate,
                      const Settings::ControlsSettingsService& settings, const Engine::Screen& screen);

    void Initialize() override;
    void Dispose() override { _gateChanged.Reset(); }

    // Once a frame, by the motor alone.
    PlayerInputFrame Read(float deltaTime);

    // A press waits until it is taken, or until the gate changes.
    bool ConsumePressed(PlayerButtons button);
    bool IsHeld(PlayerButtons button) const;
    int ConsumeWeaponScroll();
    // Passes a blocked gate, so that the menu key can end a pause.
    bool ConsumeMenuToggle() { return _desktop.ConsumeMenuToggle(); }

    float Yaw() const { return _state.Yaw(); }
    float Pitch() const { return _state.Pitch(); }
    // The drag and the mouse movement that the last `Read` took.
    Engine::Vec2 LastLookPixels() const { return _lastLookPixels; }
    void Rotate(float yawDegrees, float pitchDegrees);
    // Passes a blocked gate.
    void SetLook(float yaw, float pitch) { _state.SetLook(yaw, pitch); }
    void SetAimSensitivityScale(float scale) { _aimScale = scale > 0 ? scale : NORMAL_AIM_SCALE; }

private:
    PlayerButtons Held() const { return _hud.Held() | _desktop.Held(); }
    void GatherPresses() { _state.Press(_hud.ConsumePressed() | _desktop.ConsumePressed()); }
    void Look();
    void Drain();
    void OnControlsGateChanged(GateOwner owner);

    IPlayerHudInput& _hud;
    IPlayerDesktopInput& _desktop;
    PlayerControlsGate& _gate;
    const Settings::ControlsSettingsService& _settings;
    const Engine::Screen& _screen;
    PlayerInputState _state;
    float _aimScale = NORMAL_AIM_SCALE;
    Engine::Vec2 _lastLookPixels{0};
    Engine::Subscription _gateChanged;
};

}
