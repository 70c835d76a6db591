#pragma once

#include "engine/scene/component.h"
#include "game/match/royale/royale_progress_source.h"

namespace Orvandel {

class RoyaleWaveSpawner;
class Tower;

// Runs the royale mode: sends wave after wave, and counts what the player does to the towers.
class RoyaleManager : public Engine::Component, public Games::Royale::IRoyaleProgressSource {
public:
    struct Tuning {
        float startDelay = 1;        // seconds from the start of play to the first wave
        float nextWaveDelay = 2.5f;  // seconds from a cleared wave to the next
        int maxRewardSilver = 1000;  // for all the towers
    };

    // The silver earned so far, after every hit on a tower.
    Engine::Event<int> OnRewardChanged;

    RoyaleManager(RoyaleWaveSpawner& spawner, const Tuning& tuning) : _spawner(spawner), _tuning(tuning) {}

    void BeginWaves();
    void StopWaves() { _ended = true; }

    // Never true on a map without towers.
    bool AreAllTowersDestroyed() const { return _towersTotal > 0 && _towersDestroyed >= _towersTotal; }
    int CurrentSilver() const;
    int TowersDestroyed() const override { return _towersDestroyed; }
    int TowersTotal() const override { return _towersTotal; }

    void OnStart() override;

private:
    Engine::Routine SetUp();
    Engine::Routine StartWaveAfter(float seconds);
    void Watch(Tower& tower);
    void OnTowerDamaged(int applied);
    void OnTowerDestroyed();

    RoyaleWaveSpawner& _spawner;
    Tuning _tuning;
    int _towersTotal = 0;
    int _totalHealth = 0;
    int _damageDealt = 0;
    int _towersDestroyed = 0;
    bool _started = false;
    bool _ended = false;
};

}
