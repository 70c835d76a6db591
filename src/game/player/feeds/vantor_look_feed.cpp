/*
 * Carries values between the first-person package's camera components and the game's own look,
 * once per late update. The package's sensitivity and aim assist go into the player input, while
 * the field-of-view boost and smoothed look movement go back to the package. Footsteps take a
 * separate path, through a subscription held while the component is enabled. Late updates do
 * nothing until `Construct` has supplied the services.
 */
#include "game/player/feeds/vantor_look_feed.h"

#include "game/player/feeds/aim_assist_rules.h"
#include "game/vantor/camera/aim_assist.h"
#include "game/vantor/camera/camera_look.h"
#include "game/vantor/input_manager.h"
#include "game/vantor/sound/sfx_manager.h"

namespace Orvandel::Games::Player {

VantorLookFeed::VantorLookFeed(Engine::Object& camera, Vantor::InputManager& inputManager, PlayerLook& look,
                               Vantor::SFXManager& sfx)
    : _cameraLook(camera.Require<Vantor::CameraLook>()),
      _fieldOfView(camera.Require<Vantor::FieldOfView>()),
      _aimAssist(camera.Get<Vantor::AimAssist>()),
      _inputManager(inputManager),
      _look(look),
      _sfx(sfx) {}

void VantorLookFeed::Construct(Input::PlayerInputSource& input, const Platform::ControlSchemeService& scheme,
                               const Settings::ControlsSettingsService& settings) {
    // Only the addresses are kept, so all three services must outlive this component or its last
    // update.
    _input = &input;
    _scheme = &scheme;
    _settings = &settings;
}

void VantorLookFeed::OnEnable() {
    _footstep = _look.OnFootstepEvent.Subscribe([this](Engine::Sender) { _sfx.PlayRunSFX(); });
}

void VantorLookFeed::OnLateUpdate() {
    // `Construct` sets the three pointers together, so this check covers `_scheme` and `_settings`
    // as well.
    if (!_input) return;
    _input->SetAimSensitivityScale(AimAssistRules::SensitivityScale(_cameraLook.sensitivityMultiplier));
    if (IsAimAssistApplied()) ApplyAimAssist();
    _fieldOfView.additionalFOV = _look.FovBoostDegrees();
    _inputManager.cameraInput =
        AimAssistRules::SwayInput(_inputManager.cameraInput, _input->LastLookPixels(), GetClock().DeltaTime());
}

bool VantorLookFeed::IsAimAssistApplied() const {
    return _aimAssist && AimAssistPull::IsApplied(_scheme->IsDesktop(), _settings->IsAimAssistEnabled());
}

void VantorLookFeed::ApplyAimAssist() {
    // The fixed step undoes the package's own scaling; the frame's real length then sets how much
    // to turn.
    const Engine::Vec2 turn = AimAssistPull::ToFrameDegrees(_cameraLook.additionalRot, _aimAssist->strength,
                                                            Engine::Clock::FIXED_DELTA_TIME, GetClock().DeltaTime());
    _input->Rotate(turn.x, turn.y);
}

}
