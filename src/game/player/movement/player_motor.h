#pragma once

#include <array>
#include <limits>

#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "game/player/input/player_input_source.h"
#include "game/player/movement/motor_modifier.h"
#include "game/player/movement/player_movement_settings.h"
#include "game/player/player_execution_order.h"

namespace Orvandel::Games::Player {

// Runs, jumps and bunny-hops the CharacterController of its object, which it also turns with the view.
class PlayerMotor : public Engine::Component {
public:
    static constexpr int EXECUTION_ORDER = PlayerExecutionOrder::MOTOR;

    // Inside the substep in which a jump starts.
    Engine::Event<Engine::Sender> OnJumpedEvent;

    void Construct(Input::PlayerInputSource& input, const PlayerMovementSettings& settings);

    // These describe the frame's last substep. The velocity is as steered, even when a wall is in the way.
    Engine::Vec3 Velocity() const { return _velocity; }
    bool IsGrounded() const { return _isGrounded; }
    float ActualHorizontalSpeed() const { return _actualHorizontalSpeed; }
    float BoostFraction() const;

    const MovementProfile& Profile() const { return _settings->Profile; }
    float RunSpeed() const { return Profile().MaxSpeed; }

    // Modifiers run in the order in which they came, and must be removed before they die.
    void AddModifier(IMotorModifier& modifier);
    void RemoveModifier(IMotorModifier& modifier);

    void Teleport(Engine::Vec3 position, Engine::Quat rotation);
    void ResetAirTime();

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    static constexpr float MAX_STEP_SECONDS = 1.0f / 30;
    static constexpr float MIN_STEP_SECONDS = 0.00001f;
    static constexpr std::size_t GROUND_HITS_CAPACITY = 8;
    static constexpr float NEVER_GROUNDED = std::numeric_limits<float>::infinity();

    void AlignViewWithBody();
    void Simulate(const Input::PlayerInputFrame& input, float deltaTime);
    Engine::Vec3 StepVelocity(const MotorFrame& frame);
    void MoveBody(const MotorFrame& frame, bool startedGrounded);
    void SnapToGround(float horizontalSpeed, float deltaTime);
    std::optional<float> FindGroundBelow(float maxDistance);

    std::vector<IMotorModifier*> _modifiers;
    std::array<Engine::RaycastHit, GROUND_HITS_CAPACITY> _groundHits;
    Engine::CharacterController* _controller = nullptr;
    Input::PlayerInputSource* _input = nullptr;
    const PlayerMovementSettings* _settings = nullptr;
    float _secondsOnGround = 0;
    bool _wasGrounded = false;
    float _secondsSinceGrounded = NEVER_GROUNDED;
    bool _jumpedSinceGrounded = false;
    bool _liftedSinceGrounded = false;
    bool _hitCeiling = false;
    Engine::Vec3 _velocity{0};
    bool _isGrounded = false;
    float _actualHorizontalSpeed = 0;
};

}
