#pragma once

#include <algorithm>

#include "engine/scene/component.h"
#include "game/vantor/items/item_objects.h"

namespace Orvandel::Games::Player::AmmoReloadRules {

constexpr int ReloadAmount(int inMagazine, int reserve, int capacity) {
    return std::max(0, std::min(capacity - inMagazine, reserve));
}

}

namespace Vantor {

// Says which item a slot of the rig holds, and where its ammunition comes from.
class ItemSettings : public Engine::Component {
public:
    const ItemObject* item = nullptr;
    InventoryObject* playerInventory = nullptr;

    const WeaponObject* Weapon() const { return dynamic_cast<const WeaponObject*>(item); }
};

// A weapon's magazine, timers and reserve. It is empty until the weapon is first taken out.
class WeaponStats : public Engine::Component {
public:
    ItemSettings* itemSettings = nullptr;
    int ammunitionCount = 0;
    float currentFireTimer = 0;
    float currentReloadTime = 0;        // the whole duration while not reloading
    InventorySlot* ammoSlot = nullptr;  // null when the inventory is empty
    const WeaponObject* weaponItem = nullptr;

    int Reserve() const { return ammoSlot ? ammoSlot->amount : 0; }
    void RestoreMagazineCount(int magazineCount);
    void SubstractFiredAmmo(int amount) { ammunitionCount -= amount; }

    void OnCreate() override;
    void OnStart() override;
};

}
