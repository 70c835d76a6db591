/*
 * Moves the body once a frame in short substeps that share a single reading of the input. In each
 * substep the modifiers prepare the frame, StepVelocity works out the new velocity, the modifiers
 * apply their changes, and MoveBody moves the controller and stores the result. The ground and air
 * timers carry over between substeps and decide which jumps are allowed. Construct must come
 * before the first update, since the input and the settings are used unchecked.
 */
#include "game/player/movement/player_motor.h"

#include "game/player/movement/motor_math.h"

namespace Orvandel::Games::Player {

using Engine::Vec2;
using Engine::Vec3;

void PlayerMotor::Construct(Input::PlayerInputSource& input, const PlayerMovementSettings& settings) {
    _input = &input;
    _settings = &settings;
}

float PlayerMotor::BoostFraction() const {
    return MotorMath::BoostFraction(_actualHorizontalSpeed, Profile());
}

void PlayerMotor::AddModifier(IMotorModifier& modifier) {
    if (std::ranges::find(_modifiers, &modifier) == _modifiers.end()) _modifiers.push_back(&modifier);
}

void PlayerMotor::RemoveModifier(IMotorModifier& modifier) {
    std::erase(_modifiers, &modifier);
}

void PlayerMotor::Teleport(Vec3 position, Engine::Quat rotation) {
    _controller->SetEnabled(false);
    GetObject().SetPosition(position);
    GetObject().SetRotation(rotation);
    _velocity = Vec3(0);
    _actualHorizontalSpeed = 0;
    // Infinity fails the coyote check, so a body teleported into mid-air cannot jump until it has
    // landed or ResetAirTime is called.
    _secondsSinceGrounded = NEVER_GROUNDED;
    _hitCeiling = false;
    _controller->SetEnabled(true);
    // The body takes its yaw from the input on every update, so without this the next one would
    // turn it back to the old view.
    AlignViewWithBody();
}

void PlayerMotor::ResetAirTime() {
    _secondsSinceGrounded = 0;
    _jumpedSinceGrounded = false;
    _liftedSinceGrounded = false;
}

void PlayerMotor::OnCreate() {
    _controller = &GetObject().Require<Engine::CharacterController>();
}

void PlayerMotor::OnStart() {
    AlignViewWithBody();
}

void PlayerMotor::OnUpdate() {
    const float deltaTime = GetClock().DeltaTime();
    const Input::PlayerInputFrame input = _input->Read(deltaTime);
    // A frame of 0.05 s runs as 1/30 and 1/60. The controller is checked again before each
    // substep, so disabling it in one stops the rest.
    for (float rest = deltaTime; rest > MIN_STEP_SECONDS && _controller->IsEnabled(); rest -= MAX_STEP_SECONDS) {
        Simulate(input, std::min(rest, MAX_STEP_SECONDS));
    }
    GetObject().SetRotation(Engine::Euler(0, input.Yaw, 0));
}

void PlayerMotor::AlignViewWithBody() {
    _input->SetLook(Engine::EulerAngles(GetObject().Rotation()).y, 0);
}

void PlayerMotor::Simulate(const Input::PlayerInputFrame& input, float deltaTime) {
    const Vec3 start = GetObject().Position();
    const bool startedGrounded = _controller->IsGrounded();
    _isGrounded = startedGrounded;
    // The first substep after a landing counts as 0. In steps of 1/30 s the values are 0, 0.033,
    // 0.067 and 0.1, so the first three fall within the hop grace and the fourth does not.
    _secondsOnGround = startedGrounded && _wasGrounded ? _secondsOnGround + deltaTime : 0;
    if (startedGrounded) ResetAirTime();

    MotorFrame frame = MotorFrame::Start(input, deltaTime, startedGrounded, start, _velocity);
    frame.HitCeiling = _hitCeiling;
    // By index: a modifier may add or remove another.
    for (std::size_t index = 0; index < _modifiers.size(); ++index) _modifiers[index]->Prepare(frame);
    // Kept beyond this frame, so the coyote jump stays forbidden after the lift ends, until
    // ResetAirTime clears it.
    if (frame.IsLifting) _liftedSinceGrounded = true;

    frame.Velocity = StepVelocity(frame);
    // StepVelocity clears the member when a jump starts, so it is copied again for Apply.
    frame.IsGrounded = _isGrounded;
    for (std::size_t index = 0; index < _modifiers.size(); ++index) _modifiers[index]->Apply(frame);
    if (frame.Displacement.y > 0) _liftedSinceGrounded = true;

    MoveBody(frame, startedGrounded);
    _actualHorizontalSpeed = MotorMath::MeasureHorizontalSpeed(start, GetObject().Position(), deltaTime);
    _wasGrounded = _isGrounded;
    // Counted after the jump check, so the first substep in the air still compares 0 with the
    // coyote time.
    if (!startedGrounded) _secondsSinceGrounded += deltaTime;
}

Vec3 PlayerMotor::StepVelocity(const MotorFrame& frame) {
    const MovementProfile& profile = Profile();
    const bool canJump =
        _isGrounded || JumpRules::CanCoyoteJump(_isGrounded, _secondsSinceGrounded, _jumpedSinceGrounded,
                                                frame.Velocity.y, _liftedSinceGrounded);
    const bool wantsJump = frame.Input.Has(Input::PlayerButtons::Jump) && !frame.IsJumpBlocked;
    const bool isHop = JumpRules::IsChainedHop(_isGrounded, wantsJump, _secondsOnGround);
    const Vec2 wish = MotorMath::Wish(frame.Input.Move, frame.Input.Yaw) * frame.MoveScale;

    float vertical =
        MotorMath::ApplyGravity(frame.Velocity.y, _isGrounded, profile.Gravity * frame.GravityScale, frame.DeltaTime);
    Vec2 horizontal{frame.Velocity.x, frame.Velocity.z};
    // A chained hop skips friction for this substep, or each landing would eat into the speed it
    // is meant to keep.
    horizontal = _isGrounded ? MotorMath::GroundMove(horizontal, wish, profile, !isHop, frame.DeltaTime)
                             : BunnyhopMath::AirSteer(horizontal, wish, profile, frame.DeltaTime);

    if (wantsJump && canJump) {
        if (isHop) horizontal = BunnyhopMath::Hop(horizontal, wish, profile);
        // Replaces the falling speed rather than adding to it, so a late coyote jump rises as fast
        // as one from the ground.
        vertical = profile.JumpImpulse;
        _isGrounded = false;
        _jumpedSinceGrounded = true;
        // The new velocity is not stored yet, so a listener that calls Velocity() gets the one
        // from before the jump.
        OnJumpedEvent.Raise(this);
    }
    return {horizontal.x, vertical, horizontal.y};
}

void PlayerMotor::MoveBody(const MotorFrame& frame, bool startedGrounded) {
    const Vec3 motion = frame.Velocity * frame.DeltaTime + frame.Displacement;
    _hitCeiling = _controller->Move(motion).above;
    // Running over a crest or down a slope would otherwise leave the ground for a moment. A jump
    // moves upwards and so is not pulled back.
    if (MotorMath::ShouldSnapToGround(startedGrounded, motion.y, _controller->IsGrounded())) {
        SnapToGround(glm::length(Engine::Horizontal(frame.Velocity)), frame.DeltaTime);
    }
    // Displacement is left out, so a modifier's push does not carry into the next substep.
    _velocity = frame.Velocity;
    // Without this the body would hang under the ceiling until gravity had used up the rise.
    if (_hitCeiling && _velocity.y > 0) _velocity.y = 0;
}

void PlayerMotor::SnapToGround(float horizontalSpeed, float deltaTime) {
    const float reach =
        MotorMath::GroundSnapDistance(horizontalSpeed, _controller->SlopeLimit(), deltaTime) + _controller->SkinWidth();
    if (const auto drop = FindGroundBelow(reach)) _controller->Move(Engine::DOWN * *drop);
}

std::optional<float> PlayerMotor::FindGroundBelow(float maxDistance) {
    auto& physics = GetWorld().Get<Engine::Physics>();
    for (const auto& hit :
         physics.CapsuleCastAll(_controller->WorldCapsule(), Engine::DOWN, maxDistance, _groundHits)) {
        // A hit at distance 0 already touches the capsule and gives no drop to make up.
        if (hit.distance <= 0 || hit.collider.Get() == _controller || _controller->IsIgnoring(*hit.collider)) continue;
        // Ground too steep to walk on is passed over and the search goes on to the next hit.
        if (Engine::Angle(hit.normal, Engine::UP) <= _controller->SlopeLimit()) return hit.distance;
    }
    return std::nullopt;
}

}
