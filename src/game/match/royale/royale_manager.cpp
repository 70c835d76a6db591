/*
 * Runs the loop of waves and keeps the score of the towers. SetUp registers the towers and hooks
 * up the spawner; BeginWaves then starts a cycle of delay, wave and clearing that repeats until
 * StopWaves. Damage and destruction add to running totals, from which the silver and the tower
 * count are read.
 */
#include "game/match/royale/royale_manager.h"

#include "engine/scene/scene.h"
#include "game/match/royale/royale_reward_math.h"
#include "game/match/royale/royale_wave_spawner.h"
#include "game/match/royale/tower.h"

namespace Orvandel {

using namespace Engine;

void RoyaleManager::BeginWaves() {
    // Only the first call counts, so two start delays cannot run side by side.
    if (_started || _ended) return;
    _started = true;
    StartRoutine(StartWaveAfter(_tuning.startDelay));
}

int RoyaleManager::CurrentSilver() const {
    // Worked out afresh from the totals, so rounding does not pile up over many hits. With 900
    // health in all and 1000 silver at most, 90 damage gives 100.
    return Games::Royale::RoyaleRewardMath::Silver(_damageDealt, _totalHealth, _tuning.maxRewardSilver);
}

void RoyaleManager::OnStart() {
    StartRoutine(SetUp());
}

Routine RoyaleManager::SetUp() {
    // TowerSite raises its tower in its own OnStart, which may come after this one, so the search
    // waits a frame.
    co_await NextFrame();
    for (Tower* tower : GetScene().FindAll<Tower>(Search::IncludeInactive)) Watch(*tower);

    const Spawners* spawners = GetScene().Find<Spawners>();
    _spawner.Init(spawners ? spawners->pointsSpawn : SpawnPointList());
    _spawner.OnWaveStarted.Listen(*this, [this](int wave, int bots) { OnWaveStarted.Raise(wave, bots); });
    _spawner.OnWaveCleared.Listen(*this, [this](int) {
        if (!_ended) StartRoutine(StartWaveAfter(_tuning.nextWaveDelay));
    });
    // Whoever read the totals before this point saw 0 towers, and must read them again.
    OnTowersChangedEvent.Raise(this);
}

Routine RoyaleManager::StartWaveAfter(float seconds) {
    co_await Seconds{seconds};
    // Checked after the wait as well, because StopWaves may have been called during it.
    if (!_ended) _spawner.StartNextWave();
}

void RoyaleManager::Watch(Tower& tower) {
    ++_towersTotal;
    _totalHealth += tower.MaxHealth();
    tower.OnDamaged.Listen(*this, [this](int applied) { OnTowerDamaged(applied); });
    tower.OnDestroyed.Listen(*this, [this](Tower&) { OnTowerDestroyed(); });
}

void RoyaleManager::OnTowerDamaged(int applied) {
    _damageDealt += applied;
    OnRewardChanged.Raise(CurrentSilver());
}

void RoyaleManager::OnTowerDestroyed() {
    ++_towersDestroyed;
    OnTowersChangedEvent.Raise(this);
}

}
