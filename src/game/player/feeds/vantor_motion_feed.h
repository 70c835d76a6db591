/*
 * Declares the bridge between the player's motor and the first-person package, along with the rule
 * for slowing down while firing. The package's types are only forward-declared, which keeps its
 * headers out of every file that includes this one.
 */
#pragma once

#include "game/player/movement/player_motor.h"

namespace Vantor {
class DamageManager;
class DefaultMovement;
class FirstPersonItemHeadbob;
class PlayerController;
class SFXManager;
}

namespace Orvandel::Games::Player {

namespace FiringWalkRules {

inline constexpr float FULL_SPEED = 1;

// Gives full speed unless a walk is forced. A scale that is not a number also means full speed,
// and has to be tested before clamping. Otherwise 0.6 stays 0.6 and 1.4 becomes 1, so firing can
// never speed the player up.
inline float MoveScale(bool isWalkForced, float firingMoveScale) {
    return !isWalkForced || std::isnan(firingMoveScale) ? FULL_SPEED : Engine::Clamp01(firingMoveScale);
}

}

// Tells the first-person package how the motor moved the body, and slows the motor while a weapon forces a walk.
class VantorMotionFeed : public Engine::Component, public IMotorModifier {
public:
    static constexpr int EXECUTION_ORDER = PlayerExecutionOrder::MOTION_FEED;

    // All but the arms are taken from the body.
    VantorMotionFeed(Engine::Object& body, Vantor::FirstPersonItemHeadbob& itemHeadbob);

    void Construct(const PlayerMovementSettings& settings) { _settings = &settings; }

    bool IsWalkForced() const;
    // Read from the settings on each call, so a changed value applies at once. Before `Construct`
    // it falls back to full speed.
    float FiringMoveScale() const { return _settings ? _settings->FiringMoveScale : FiringWalkRules::FULL_SPEED; }

    void Prepare(MotorFrame& frame) override;
    void Apply(MotorFrame& frame) override;

    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    void OnJumped();

    PlayerMotor& _motor;
    Vantor::PlayerController& _playerController;
    Vantor::DefaultMovement& _defaultMovement;
    Vantor::SFXManager& _sfx;
    Vantor::DamageManager& _fallDamage;
    Engine::Handle<Vantor::FirstPersonItemHeadbob> _itemHeadbob;
    const PlayerMovementSettings* _settings = nullptr;
    // Where the body was at the last measured update, on enabling or on start, whichever came
    // last.
    Engine::Vec3 _lastPosition{0};
    Engine::Subscription _jumped;
};

}
