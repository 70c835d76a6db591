#pragma once

#include "game/app/session/game_session_service.h"
#include "game/match/modes/game_mode_controller.h"
#include "game/match/nextbots/nextbot_fleet.h"

namespace Orvandel {

// What the spawners of all modes share: they give the fleet its settings, and the bots the looks chosen in the menu.
class BotSpawner : public Engine::Component, public IBotSpawner {
public:
    explicit BotSpawner(Games::NextBots::ChaseSettings chaseSettings) : _chaseSettings(std::move(chaseSettings)) {}
    void Construct(Games::NextBots::NextbotFleet& fleet, Session::GameSessionService& session);

    const SpawnPointList& Points() const override { return _points; }
    void SetPoints(SpawnPointList points) override { _points = std::move(points); }

protected:
    bool HasLooksAndPoints() const;
    bool TrySpawnRandom();

    Games::NextBots::ChaseSettings _chaseSettings;
    Games::NextBots::NextbotFleet* _fleet = nullptr;
    Session::GameSessionService* _session = nullptr;
    SpawnPointList _points;
};

// Run: every chosen character, once.
class SpawnedBots : public BotSpawner {
public:
    using BotSpawner::BotSpawner;

    void OnStart() override;
};

// Shoot: as many bots as characters were chosen, with random looks among them, and a new one for each that is killed.
class SpawnerNextBotsShooter : public BotSpawner {
public:
    using BotSpawner::BotSpawner;

    void OnStart() override;
    void OnUpdate() override;

private:
    void OnBotKilled() { ++_pendingRespawns; }

    Engine::Subscription _kills;
    int _pendingRespawns = 0;
};

}
