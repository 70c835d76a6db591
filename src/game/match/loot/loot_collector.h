/*
 * Defines what the collector needs from the one who receives loot and from a pickup, so that it
 * knows neither the player nor the scene objects. Pickups are registered and unregistered from
 * outside, and Tick goes through those present.
 */
#pragma once

#include <vector>

#include "engine/inject/container.h"
#include "game/match/loot/loot_rules.h"

namespace Engine {
class ContentNode;
}
namespace Orvandel::Games::Match {
class IMatchPhaseSource;
}

namespace Orvandel::Games::Royale {

// Lengths are in metres.
struct LootSettings {
    static LootSettings Read(const Engine::ContentNode& file);

    // Measured in all three dimensions, so height counts too.
    float PickupRadius = 2;
    float MaxDropDistanceFromPlayer = 6;
    float NavMeshSnapRadius = 3;
    float PickupEffectLifetimeSeconds = 3;
};

class ILootReceiver {
public:
    virtual ~ILootReceiver() = default;

    virtual Engine::Vec3 Position() const = 0;
    virtual int Health() const = 0;
    virtual int MaxHealth() const = 0;
    // Decides whether ammunition is taken at all.
    virtual bool HoldsFirearm() const = 0;
    virtual void Heal(int amount) = 0;
    virtual void AddAmmoToHeldWeapon(int amount) = 0;
};

class ILootPickup {
public:
    virtual LootKind Kind() const = 0;
    virtual Engine::Vec3 Position() const = 0;
    // False makes the collector pass over the pickup but keep it registered, as with a station
    // that is refilling.
    virtual bool IsAvailable() const = 0;
    virtual void Take(ILootReceiver& receiver) = 0;

protected:
    // Protected and not virtual: a pickup cannot be deleted through this interface, as the
    // collector does not own it.
    ~ILootPickup() = default;
};

// During play, hands the player every pickup that is within his reach and of use to him.
class LootCollector final : public Engine::ITickable {
public:
    LootCollector(const Match::IMatchPhaseSource& phase, ILootReceiver& receiver, const LootSettings& settings)
        : _phase(phase), _receiver(receiver), _settings(settings) {}

    void Register(ILootPickup& pickup);
    // Does nothing if the pickup is not in the list.
    void Unregister(ILootPickup& pickup) { std::erase(_pickups, &pickup); }

    void Tick() override;

private:
    const Match::IMatchPhaseSource& _phase;
    ILootReceiver& _receiver;
    const LootSettings& _settings;
    // Borrowed pointers: a pickup must be unregistered before it is destroyed, or Tick would
    // follow a dangling one.
    std::vector<ILootPickup*> _pickups;
};

}
