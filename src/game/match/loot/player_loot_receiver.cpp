#include "game/match/loot/player_loot_receiver.h"

#include "engine/scene/scene.h"
#include "game/player/health/player_controller_manager.h"

namespace Orvandel::Games::Royale {

using namespace Vantor;

// The weapons hang under the camera, which is no child of the player's body.
PlayerLootReceiver::PlayerLootReceiver(PlayerControllerManager& player)
    : _player(player), _health(player.GetObject().Require<HealthManager>()), _items(nullptr) {}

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

void PlayerLootReceiver::AddAmmoToHeldWeapon(int) {}

const WeaponStats* PlayerLootReceiver::FindHeldFirearm() const {
    return nullptr;
}

}
