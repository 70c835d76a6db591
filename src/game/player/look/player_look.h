#pragma once

#include "game/player/look/camera_motion.h"
#include "game/player/movement/player_motor.h"

namespace Orvandel::Games::Player {

// The root of the camera rig. It follows the body at eye height, and adds the bob, the landing dip and the shake.
class PlayerLook : public Engine::Component {
public:
    static constexpr int EXECUTION_ORDER = PlayerExecutionOrder::LOOK;

    Engine::Event<Engine::Sender> OnFootstepEvent;

    // `eyeHeight` is in metres above the bottom of the capsule.
    PlayerLook(Engine::Object& pitchPivot, Engine::Object& bobPivot, float eyeHeight);

    void Construct(Input::PlayerInputSource& input, PlayerMotor& motor,
                   const Settings::ControlsSettingsService& settings);

    // How much wider the view is for the speed gained by hopping.
    float FovBoostDegrees() const { return _fovBoostDegrees; }

    void Shake(float amplitude, float seconds) { _shake.Add(amplitude, seconds); }
    void ShakeFrom(Engine::Vec3 source, float amplitude, float radius, float seconds);

    void OnCreate() override;
    void OnLateUpdate() override;

private:
    void FollowBody();
    void UpdateLandingDip(float deltaTime);
    float UpdateHeadBob(float deltaTime);
    Engine::Vec2 UpdateShake(float unscaledDeltaTime);

    Engine::Handle<Engine::Object> _pitchPivot;
    Engine::Handle<Engine::Object> _bobPivot;
    float _eyeHeight;
    Input::PlayerInputSource* _input = nullptr;
    Engine::Handle<PlayerMotor> _motor;
    const Settings::ControlsSettingsService* _settings = nullptr;
    Engine::CharacterController* _body = nullptr;
    Engine::Vec3 _bobRestPosition{0};
    LandingDip _dip;
    CameraShakeState _shake;
    float _bobPhase = 0;
    bool _wasGrounded = false;
    float _lastVerticalVelocity = 0;
    float _lowestAirVelocity = 0;
    float _fovBoostDegrees = 0;
};

}
