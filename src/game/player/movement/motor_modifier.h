#pragma once

#include "game/player/input/player_input_frame.h"

namespace Orvandel::Games::Player {

// One substep of the motor, as its modifiers see and change it.
struct MotorFrame {
    Player::Input::PlayerInputFrame Input;
    float DeltaTime = 0;
    bool IsGrounded = false;   // in `Apply`, false if a jump has just started
    Engine::Vec3 Position{0};  // at the start of the substep
    Engine::Vec3 Velocity{0};  // in `Prepare` the old one, in `Apply` the new one
    bool HitCeiling = false;   // in the previous substep
    float MoveScale = 1;
    float GravityScale = 1;
    bool IsJumpBlocked = false;
    bool IsLifting = false;        // forbids the coyote jump until the next landing
    Engine::Vec3 Displacement{0};  // metres moved on top of the velocity

    static MotorFrame Start(const Player::Input::PlayerInputFrame& input, float deltaTime, bool isGrounded,
                            Engine::Vec3 position, Engine::Vec3 velocity) {
        return {input, deltaTime, isGrounded, position, velocity};
    }
};

class IMotorModifier {
public:
    virtual ~IMotorModifier() = default;

    // Before the velocity step.
    virtual void Prepare(MotorFrame& frame) = 0;
    // After it, before the body moves.
    virtual void Apply(MotorFrame& frame) = 0;
};

// Lifts the player for a second, at a speed that grows from 0 to `height` m/s. Gravity goes on acting.
class BoostLiftModifier final : public IMotorModifier {
public:
    static constexpr float LIFT_SECONDS = 1;

    bool IsActive() const { return _isActive; }
    void Launch(float height);

    void Prepare(MotorFrame& frame) override;
    void Apply(MotorFrame& frame) override;

private:
    float _height = 0;
    float _elapsed = 0;
    bool _isActive = false;
};

}
