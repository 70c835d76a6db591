#pragma once

#include <array>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Engine {
class CharacterController;
}

namespace Vantor {

class Collisions;
class Crouching;
class DefaultMovement;
class Gravity;
class HealthManager;
class InputManager;
class Jumping;
class PlayerRespawn;
class PlayerState;
class Sliding;
class SlopeSliding;

// Knows the player's movement components. Enabled, it moves the capsule by the sum of their velocities; the game
// keeps it disabled, moves the player with its own motor, and writes `playerVelocity` itself.
class PlayerController : public Engine::Component {
public:
    InputManager* inputManager = nullptr;
    PlayerState* playerState = nullptr;
    Collisions* collisions = nullptr;
    DefaultMovement* defaultMovement = nullptr;
    Jumping* jumping = nullptr;
    Crouching* crouching = nullptr;
    SlopeSliding* slopeSliding = nullptr;
    Sliding* sliding = nullptr;
    Gravity* gravity = nullptr;
    HealthManager* healthManager = nullptr;
    PlayerRespawn* playerRespawn = nullptr;
    Engine::CharacterController* characterController = nullptr;
    float CCInitialHeight = 0;

    std::array<Engine::Vec3, 128> velocities{};
    int velocityVectorsCount = 0;
    Engine::Vec3 velocity{0};        // the sum of the slots
    Engine::Vec3 playerVelocity{0};  // as measured, m/s

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    Engine::Vec3 _lastPlayerPos{0};
};

// One contribution to the controller's velocity.
class MovementModule : public Engine::Component {
public:
    bool mechanicEnabled = true;

    void EnableMovementMechanic(bool value) { mechanicEnabled = value; }
    void OnCreate() override;

protected:
    void RegisterSlot() { _mechanicIndex = _playerController->velocityVectorsCount++; }
    void SetVelocityVector(Engine::Vec3 velocity) { _playerController->velocities.at(_mechanicIndex) = velocity; }
    void SwitchOffOnDeath();

    PlayerController* _playerController = nullptr;

private:
    int _mechanicIndex = 0;
};

}
