/*
 * Queues each wave as a number of pending spawns, which OnUpdate works off as the fleet finds
 * room. A kill that leaves no bot alive and none pending clears the wave; starting the next one is
 * left to whoever listens.
 */
#include "game/match/royale/royale_wave_spawner.h"

#include "engine/core/log.h"
#include "game/match/loot/loot_dropper.h"
#include "game/match/nextbots/nextbot_fleet.h"

namespace Orvandel {

void RoyaleWaveSpawner::Init(SpawnPointList points) {
    SetPoints(std::move(points));
    _fleet->Configure(&_chaseSettings);
    _kills = _fleet->OnBotKilledEvent.Subscribe([this](EnemyManager&) { OnBotKilled(); });
}

void RoyaleWaveSpawner::StartNextWave() {
    const int wavesBefore = _wave++;
    // By default wave 1 has 3 bots at speed scale 1, and wave 3 has 3 + 1 * 2 = 5 at 1.14.
    const int size = _tuning.baseCount + _tuning.countPerWave * wavesBefore;
    _guaranteedDropPending = true;
    _pendingSpawns += size;
    _fleet->SetSpeedScale(this, 1 + _tuning.speedScalePerWave * static_cast<float>(wavesBefore));
    OnWaveStarted.Raise(_wave, size);
}

// The first spawn that fails ends the loop, and the rest of the queue is tried again on the next
// update.
void RoyaleWaveSpawner::OnUpdate() {
    while (_pendingSpawns > 0 && SpawnOne()) --_pendingSpawns;
}

bool RoyaleWaveSpawner::SpawnOne() {
    if (!HasLooksAndPoints()) {
        Engine::Log::Warning("[RoyaleWaveSpawner] Нет ботов или точек спавна.");
        // Emptying the queue keeps the warning from coming back on every update.
        _pendingSpawns = 0;
        return false;
    }
    if (!TrySpawnRandom()) return false;

    // Taken only after a spawn has succeeded, so a failed try does not use up the wave's
    // guaranteed drop.
    const bool isFirstOfWave = std::exchange(_guaranteedDropPending, false);
    if (auto* dropper = _fleet->Alive().back()->GetObject().Get<Games::Royale::LootDropper>()) {
        dropper->guaranteedDrop = isFirstOfWave;
    }
    return true;
}

void RoyaleWaveSpawner::OnBotKilled() {
    if (_fleet->Alive().empty() && _pendingSpawns == 0) OnWaveCleared.Raise(_wave);
}

}
