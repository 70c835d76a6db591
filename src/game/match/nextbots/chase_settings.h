#pragma once

#include <functional>

#include "engine/scene/object.h"

namespace Engine {
class ContentNode;
}

namespace Orvandel {
class EnemyManager;
}

namespace Orvandel::Games::NextBots {

enum class CatchPolicy {
    InstantCatch,   // reaching the player ends the match
    ContactDamage,  // reaching the player hurts him
};

// What a bot needs to steer; the fields are explained in ChaseSettings.
struct ChaseDriveTuning {
    float RepathSeconds = 0;
    float ReachRadius = 0;
    float ReachHeight = 0;
    float HopMaxHorizontal = 0;
    float HopMaxVertical = 0;
    float HopDurationSeconds = 0;
    float HopArcMeters = 0;
    float HopCooldownSeconds = 0;
    Engine::LayerMask ObstacleMask = 0;
    float BreachSeconds = 0;
    float BreachSpeedFactor = 0;
};

// How the bots of one game mode spawn, chase and catch. Lengths are in metres.
struct ChaseSettings {
    static constexpr int MIN_ALIVE = 1;

    std::function<EnemyManager&(Engine::Object&)> BotTemplate;
    NextBots::CatchPolicy CatchPolicy = NextBots::CatchPolicy::InstantCatch;
    int MaxAlive = 15;
    bool ShowHealthBar = false;

    // Shares of the player's run speed. The ceiling holds after a wave's multiplier, so that he can always get away.
    float MinSpeedFraction = 0.6667f;
    float MaxSpeedFraction = 0.9167f;
    float SpeedCeilingFraction = 0.95f;

    // The one knob for what the chase costs.
    float RepathSeconds = 0.4f;
    float MinSpawnDistance = 20;

    // What blocks a hop's arc.
    Engine::LayerMask ObstacleMask = 0;

    // After this long without a route a bot goes straight through the walls, at a share of its speed.
    float BreachSeconds = 5;
    float BreachSpeedFactor = 0.5f;

    // A cylinder that stands on the bot's feet.
    float CatchRadius = 1.2f;
    float CatchHeight = 2.4f;
    int ContactDamage = 0;
    float HitInvulnerabilitySeconds = 0;

    float HopMaxHorizontal = 3;
    float HopMaxVertical = 4;
    float HopDurationSeconds = 0.5f;
    float HopArcMeters = 1.5f;
    float HopCooldownSeconds = 1.5f;

    // Overrides what the node names, all but the template, and puts the three speeds in order.
    void Read(const Engine::ContentNode& node);

    ChaseDriveTuning DriveTuning() const;
};

}
