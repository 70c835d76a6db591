#pragma once

#include "engine/assets/content.h"

namespace Orvandel::Games::Player {

struct MovementProfile {
    float MaxSpeed = 6;              // m/s at full stick; the bots' speeds follow it
    float Acceleration = 60;         // m/s²; the player cannot get going unless it exceeds the friction
    float Friction = 24;             // m/s²; 0 slides as on ice
    float AirControl = 0.5f;         // the share of the acceleration left in the air
    float JumpImpulse = 6.5f;        // m/s
    float Gravity = 22;              // m/s²
    float HopSpeedGain = 0.9f;       // m/s for each chained hop; 0 switches bunny-hopping off
    float HopMaxSpeed = 10.704545f;  // m/s
    float AirTurnRate = 240;         // degrees a second at full stick
};

struct PlayerMovementSettings {
    MovementProfile Profile;
    float FiringMoveScale = 1;  // the share of the run speed left while firing or aiming

    // Throws a ContentError.
    static PlayerMovementSettings Read(const Engine::ContentNode& file);
};

}
