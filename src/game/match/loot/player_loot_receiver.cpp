/*
 * Presents the player to the loot code: position and health come from the body, while ammunition
 * goes to the weapon found among the item slots.
 */
#include "game/match/loot/player_loot_receiver.h"

#include "engine/scene/scene.h"
#include "game/player/health/player_controller_manager.h"
#include "game/vantor/items/item_manager.h"
#include "game/vantor/items/weapon_stats.h"

namespace Orvandel::Games::Royale {

using namespace Vantor;

// The weapons hang under the camera, which is no child of the player's body.
PlayerLootReceiver::PlayerLootReceiver(PlayerControllerManager& player)
    : _player(player),
      _health(player.GetObject().Require<HealthManager>()),
      _items(player.GetScene().Find<ItemManager>(Engine::Search::IncludeInactive)) {}

Engine::Vec3 PlayerLootReceiver::Position() const {
    return _player.GetObject().Position();
}

int PlayerLootReceiver::Health() const {
    return _health.Health();
}

int PlayerLootReceiver::MaxHealth() const {
    return _health.maxHealth;
}

void PlayerLootReceiver::Heal(int amount) {
    _health.Heal(amount);
}

void PlayerLootReceiver::AddAmmoToHeldWeapon(int amount) {
    // Without a firearm in hand the amount is dropped silently, so callers should ask HoldsFirearm
    // first.
    if (const WeaponStats* firearm = FindHeldFirearm()) firearm->ammoSlot->AddAmount(amount);
}

const WeaponStats* PlayerLootReceiver::FindHeldFirearm() const {
    // The search in the constructor may have found no item manager; the player then counts as
    // holding no firearm.
    if (!_items) return nullptr;
    for (const Engine::Object* slot : _items->items) {
        // The held item is the one whose slot object is active; empty slots are passed over.
        const auto* stats = slot && slot->IsActiveSelf() ? slot->Get<WeaponStats>() : nullptr;
        // The ammunition slot is part of the test because AddAmmoToHeldWeapon uses it unchecked.
        if (stats && stats->ammoSlot && stats->weaponItem && stats->weaponItem->weaponType == WeaponType::fireArm) {
            return stats;
        }
    }
    // Also the result when the active item is no firearm, even if a firearm lies in an inactive
    // slot.
    return nullptr;
}

}
