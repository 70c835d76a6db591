#pragma once

#include "engine/core/event.h"
#include "engine/core/sender.h"
#include "game/data/catalog/item.h"
#include "game/match/nextbots/enemy_manager.h"
#include "game/match/nextbots/fleet_rules.h"
#include "game/match/nextbots/spawn_points.h"

namespace Orvandel::Games::NextBots {

class ChaseTarget;
class NavMeshQuery;

// Owns the bots of a map: makes them, places them, drives them, and keeps the dead ones for reuse.
class NextbotFleet final : public Engine::ITickable, public Engine::IDisposable {
public:
    Engine::Event<Engine::Sender> OnFleetChangedEvent;

    // The bot has left the alive list and is inactive, but keeps its place and its look.
    Engine::Event<EnemyManager&> OnBotKilledEvent;

    NextbotFleet(Engine::Scene& scene, NavMeshQuery& nav, ChaseTarget& target);

    FleetState State() const { return _state; }

    // Null until it is configured.
    const ChaseSettings* Settings() const { return _settings; }

    // In the order in which they spawned.
    std::span<const Engine::Handle<EnemyManager>> Alive() const { return _alive; }
    bool HasRoom() const;

    // The settings must outlive the fleet's use.
    void Configure(const ChaseSettings* settings);
    bool TrySpawn(Engine::Sender sender, const ItemPtr& look, Engine::Vec3 position);

    // On the navigation mesh near one of the points, away from the player and from the other bots.
    Engine::Vec3 PickSpawnPosition(const SpawnPointList& points);
    void SetState(Engine::Sender sender, FleetState state);

    // For the bots that spawn from now on.
    void SetSpeedScale(Engine::Sender sender, float scale);

    void Tick() override;
    void Dispose() override;

private:
    static constexpr float SPREAD_RADIUS = 1.2f;
    static constexpr int SPREAD_RINGS = 3;
    static constexpr int SPREAD_STEPS = 6;
    static constexpr float SPAWN_SNAP_RADIUS = 25;
    static constexpr float FULL_TURN_DEGREES = 360;

    EnemyManager* TakeFromPool();
    EnemyManager& Create(Engine::Vec3 position);
    void OnBotDied(const Engine::Object& body);
    void RebuildAnchors(const SpawnPointList& points);
    void CollectAlivePositions();

    Engine::Scene& _scene;
    NavMeshQuery& _nav;
    ChaseTarget& _target;
    std::vector<Engine::Handle<EnemyManager>> _pool;
    std::vector<Engine::Handle<EnemyManager>> _alive;
    Engine::Subscriptions _deaths;
    std::vector<Engine::Vec3> _spawnAnchors;
    std::vector<Engine::Vec3> _alivePositions;
    SpawnPointList _anchorsSource;
    ChaseDriveTuning _tuning;
    float _speedScale = 1;
    FleetState _state = FleetState::Hold;
    const ChaseSettings* _settings = nullptr;
};

}
