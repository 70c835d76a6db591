/*
 * Places the camera rig once the body has moved for the frame. OnLateUpdate puts the root at the
 * eyes, with yaw on the root and pitch on its pivot, then sums dip, bob and shake into the bob
 * pivot's local position. The dip and the bob read the motor's state, so the motor has to run
 * first. Until Construct has supplied the motor, a late update does nothing.
 */
#include "game/player/look/player_look.h"

namespace Orvandel::Games::Player {
namespace {

using Engine::Vec2;
using Engine::Vec3;

constexpr float SHAKE_FREQUENCY = 24;
constexpr float NOISE_CENTER = 0.5f;
constexpr float NOISE_SPREAD = 2;

}

PlayerLook::PlayerLook(Engine::Object& pitchPivot, Engine::Object& bobPivot, float eyeHeight)
    : _pitchPivot(pitchPivot), _bobPivot(bobPivot), _eyeHeight(eyeHeight) {}

void PlayerLook::Construct(Input::PlayerInputSource& input, PlayerMotor& motor,
                           const Settings::ControlsSettingsService& settings) {
    _input = &input;
    _motor = motor;
    _settings = &settings;
    _body = &motor.GetObject().Require<Engine::CharacterController>();
}

void PlayerLook::ShakeFrom(Vec3 source, float amplitude, float radius, float seconds) {
    const Vec3 position = _motor ? _motor->GetObject().Position() : GetObject().Position();
    Shake(CameraShake::Falloff(glm::distance(position, source), radius) * amplitude, seconds);
}

void PlayerLook::OnCreate() {
    _bobRestPosition = _bobPivot->LocalPosition();
}

void PlayerLook::OnLateUpdate() {
    if (!_motor || !_pitchPivot || !_bobPivot) return;
    const Engine::Clock& clock = GetClock();
    FollowBody();
    UpdateLandingDip(clock.DeltaTime());
    const float bob = UpdateHeadBob(clock.DeltaTime());
    // The shake runs on unscaled time, so it fades at the same pace when the game clock is slowed,
    // unlike the dip and the bob.
    const Vec2 shake = UpdateShake(clock.UnscaledDeltaTime());
    const Vec3 offset = CameraMotionRules::BobOffset(_settings->IsCameraMotionEnabled(), _dip.Offset(), bob, shake);
    _bobPivot->SetLocalPosition(_bobRestPosition + offset);
    _fovBoostDegrees = CameraFov::Boost(_motor->BoostFraction());
}

void PlayerLook::FollowBody() {
    const Engine::Object& body = _motor->GetObject();
    // The centre's height less half the capsule's height is the capsule's bottom, so the eyes stay
    // at the right height if the capsule is resized.
    GetObject().SetPosition(body.Position() + body.Up() * (_eyeHeight + _body->Center().y - _body->Height() / 2));
    GetObject().SetRotation(Engine::Euler(0, _input->Yaw(), 0));
    _pitchPivot->SetLocalRotation(Engine::Euler(_input->Pitch(), 0, 0));
}

void PlayerLook::UpdateLandingDip(float deltaTime) {
    const bool isGrounded = _motor->IsGrounded();
    const float verticalVelocity = _motor->Velocity().y;
    // Takes the previous frame's speed, because in a chained hop the current one is already the
    // jump's rise and the fall would be missed.
    if (!isGrounded) _lowestAirVelocity = std::min(_lowestAirVelocity, _lastVerticalVelocity);

    // A chained hop lands and leaves inside one frame, so it shows only as a fall that has turned into a rise.
    const bool hasHopped = !isGrounded && verticalVelocity > 0 && _lastVerticalVelocity < 0;
    // Spawning on the ground also counts as a landing, but with a lowest speed of 0 it gives no
    // kick.
    if (hasHopped || (isGrounded && !_wasGrounded)) {
        _dip.Land(_lowestAirVelocity, hasHopped ? LandingDip::HOP_DIP_SHARE : LandingDip::FULL_DIP);
        _lowestAirVelocity = 0;
    }
    _wasGrounded = isGrounded;
    _lastVerticalVelocity = verticalVelocity;
    _dip.Step(deltaTime);
}

float PlayerLook::UpdateHeadBob(float deltaTime) {
    // The phase is kept in the air, so the bob goes on from there after landing.
    if (!_motor->IsGrounded()) return 0;
    const float previous = _bobPhase;
    _bobPhase = HeadBob::Advance(previous, _motor->ActualHorizontalSpeed(), deltaTime);
    if (HeadBob::IsStep(previous, _bobPhase)) OnFootstepEvent.Raise(this);
    return HeadBob::Offset(_bobPhase);
}

Vec2 PlayerLook::UpdateShake(float unscaledDeltaTime) {
    _shake.Tick(unscaledDeltaTime);
    const float strength = _shake.Strength();
    if (strength <= 0) return Vec2(0);
    const auto time = static_cast<float>(GetClock().UnscaledNow() * SHAKE_FREQUENCY);
    // The two samples run along different axes of the noise, so that x and y do not move in step.
    const Vec2 noise{Engine::PerlinNoise(time, 0), Engine::PerlinNoise(0, time)};
    return (noise - NOISE_CENTER) * (NOISE_SPREAD * strength);
}

}
