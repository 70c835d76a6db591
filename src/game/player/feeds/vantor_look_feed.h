#pragma once

#include "game/player/look/player_look.h"

namespace Vantor {
class AimAssist;
class CameraLook;
class FieldOfView;
class InputManager;
class SFXManager;
}

namespace Orvandel::Games::Player {

// Joins the first-person package's camera aids to the game's look: aim sensitivity, aim assist, the boost's field of
// view, weapon sway and footsteps.
class VantorLookFeed : public Engine::Component {
public:
    static constexpr int EXECUTION_ORDER = PlayerExecutionOrder::LOOK_FEED;

    // The aids are taken from the camera's object.
    VantorLookFeed(Engine::Object& camera, Vantor::InputManager& inputManager, PlayerLook& look,
                   Vantor::SFXManager& sfx);

    void Construct(Input::PlayerInputSource& input, const Platform::ControlSchemeService& scheme,
                   const Settings::ControlsSettingsService& settings);

    void OnEnable() override;
    void OnLateUpdate() override;
    void OnDisable() override { _footstep.Reset(); }

private:
    bool IsAimAssistApplied() const;
    void ApplyAimAssist();

    Vantor::CameraLook& _cameraLook;
    Vantor::FieldOfView& _fieldOfView;
    Vantor::AimAssist* _aimAssist;
    Vantor::InputManager& _inputManager;
    PlayerLook& _look;
    Vantor::SFXManager& _sfx;
    Input::PlayerInputSource* _input = nullptr;
    const Platform::ControlSchemeService* _scheme = nullptr;
    const Settings::ControlsSettingsService* _settings = nullptr;
    Engine::Subscription _footstep;
};

}
