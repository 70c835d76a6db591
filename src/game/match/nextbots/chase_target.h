#pragma once

#include "engine/core/math.h"

namespace Engine {
class CharacterController;
}
namespace Vantor {
class HealthManager;
}
namespace Orvandel {
class PlayerControllerManager;
}
namespace Orvandel::Games::Player {
class PlayerMotor;
}

namespace Orvandel::Games::NextBots {

// The player, as the bots see him.
class ChaseTarget final {
public:
    explicit ChaseTarget(Player::PlayerMotor& motor);

    Player::PlayerMotor& Motor() const { return _motor; }

    // Null on a player who lacks them.
    PlayerControllerManager* Manager() const { return _manager; }
    Vantor::HealthManager* Health() const { return _health; }
    Engine::CharacterController* Controller() const { return _controller; }

    // The centre of his capsule, and its lowest point.
    Engine::Vec3 Position() const;
    Engine::Vec3 Feet() const;

private:
    Player::PlayerMotor& _motor;
    PlayerControllerManager* _manager;
    Vantor::HealthManager* _health;
    Engine::CharacterController* _controller;
};

}
