#pragma once

#include "game/match/modes/bot_spawners.h"

namespace Orvandel {

// Spawns waves that grow and get faster. What does not fit in the fleet waits for room.
class RoyaleWaveSpawner : public BotSpawner {
public:
    struct Tuning {
        int baseCount = 3;
        int countPerWave = 1;
        float speedScalePerWave = 0.07f;  // the chase settings' ceiling still holds
    };

    Engine::Event<int, int> OnWaveStarted;  // the wave's number and its size
    Engine::Event<int> OnWaveCleared;

    RoyaleWaveSpawner(Games::NextBots::ChaseSettings chaseSettings, const Tuning& tuning)
        : BotSpawner(std::move(chaseSettings)), _tuning(tuning) {}

    // 0 before the first.
    int Wave() const { return _wave; }

    void Init(SpawnPointList points);
    void StartNextWave();

    void OnUpdate() override;

private:
    bool SpawnOne();
    void OnBotKilled();

    Tuning _tuning;
    Engine::Subscription _kills;
    int _pendingSpawns = 0;
    bool _guaranteedDropPending = false;
    int _wave = 0;
};

}
