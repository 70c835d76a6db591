#pragma once

#include "engine/assets/audio_clip.h"
#include "game/match/loot/loot_collector.h"
#include "game/match/loot/loot_dropper.h"

namespace Orvandel::Games::Royale {

namespace LootFeedback {

// The effect and the sound may each be missing.
void Play(Engine::Scene& scene, const PickupTemplate& effectTemplate, const Engine::AudioClip* sound,
          Engine::Vec3 position, float effectLifetimeSeconds);

}

// A pickup in the scene. The collector knows it while it runs, so that one in a mode that is not played gives nothing.
class PickupComponent : public Engine::Component, public ILootPickup {
public:
    void Construct(LootCollector& collector, const LootSettings& settings);

    Engine::Vec3 Position() const override { return GetObject().Position(); }

    void OnEnable() override { _collector->Register(*this); }
    void OnDisable() override { _collector->Unregister(*this); }

    PickupTemplate pickupEffect;
    const Engine::AudioClip* pickupSound = nullptr;

protected:
    void PlayFeedback();

private:
    LootCollector* _collector = nullptr;
    const LootSettings* _settings = nullptr;
};

// What a bot has dropped.
class LootPickup : public PickupComponent {
public:
    LootKind Kind() const override { return type; }
    bool IsAvailable() const override { return !_taken; }
    void Take(ILootReceiver& receiver) override;

    void OnStart() override;

    LootKind type = LootKind::Ammo;
    int ammoAmount = 30;
    int healAmount = 30;
    float lifetime = 45;  // seconds; 0 is for ever

private:
    bool _taken = false;
};

}

namespace Orvandel {

// An ammunition station, which fills up again.
class PickBullets : public Games::Royale::PickupComponent {
public:
    // `allEffectsObject` is what is seen of it only while it is full.
    explicit PickBullets(Engine::Object& allEffectsObject) : _allEffectsObject(allEffectsObject) {}

    Games::Royale::LootKind Kind() const override { return Games::Royale::LootKind::Ammo; }
    bool IsAvailable() const override { return _isActive; }
    void Take(Games::Royale::ILootReceiver& receiver) override;

    int pickAmount = 0;
    float timeRespawn = 20;  // seconds

private:
    Engine::Routine Refill();

    Engine::Object& _allEffectsObject;
    bool _isActive = true;
};

}
