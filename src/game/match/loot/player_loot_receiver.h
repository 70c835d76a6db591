/*
 * Presents the player through ILootReceiver: position, health and the held firearm can be read,
 * and healing and ammunition applied, without the caller having to name the player's own classes.
 */
#pragma once

#include "game/match/loot/loot_collector.h"

namespace Vantor {
class HealthManager;
class ItemManager;
class WeaponStats;
}
namespace Orvandel {
class PlayerControllerManager;
}

namespace Orvandel::Games::Royale {

class PlayerLootReceiver final : public ILootReceiver {
public:
    explicit PlayerLootReceiver(PlayerControllerManager& player);

    Engine::Vec3 Position() const override;
    int Health() const override;
    int MaxHealth() const override;
    bool HoldsFirearm() const override { return FindHeldFirearm() != nullptr; }
    void Heal(int amount) override;
    void AddAmmoToHeldWeapon(int amount) override;

private:
    /* Null when no firearm is held; HoldsFirearm rests on that. */
    const Vantor::WeaponStats* FindHeldFirearm() const;

    /* Held by reference, so the player must outlive this receiver. */
    PlayerControllerManager& _player;
    Vantor::HealthManager& _health;
    const Vantor::ItemManager* _items;
};

}
