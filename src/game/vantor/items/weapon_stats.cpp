/*
 * Finds a weapon's reserve slot once at creation, fills the magazine at start without drawing on
 * that reserve, and later moves rounds from one to the other.
 */
#include "game/vantor/items/weapon_stats.h"

#include "engine/scene/object.h"

namespace Vantor {

namespace {

// The last slot of that ammunition, else the first of any.
InventorySlot* FindReserve(InventoryObject* inventory, const ItemObject* ammunition) {
    if (!inventory || inventory->container.empty()) return nullptr;
    InventorySlot* reserve = &inventory->container.front();
    for (InventorySlot& slot : inventory->container) {
        if (slot.item == ammunition) reserve = &slot;
    }
    return reserve;
}

}

void WeaponStats::OnCreate() {
    itemSettings = &GetObject().Require<ItemSettings>();
    weaponItem = itemSettings->Weapon();
    // The item may be no weapon; the slot then stays null and the timer zero.
    if (!weaponItem) return;
    ammoSlot = FindReserve(itemSettings->playerInventory, weaponItem->ammunitionType);
    currentReloadTime = weaponItem->reloadDuration;
}

void WeaponStats::OnStart() {
    if (weaponItem) ammunitionCount = weaponItem->maxMagazineSize;
}

void WeaponStats::RestoreMagazineCount(int magazineCount) {
    // With 5 in the magazine, 10 in reserve and room for 30, min(25, 10) moves 10.
    const int moved = Orvandel::Games::Player::AmmoReloadRules::ReloadAmount(ammunitionCount, Reserve(), magazineCount);
    ammunitionCount += moved;
    if (ammoSlot) ammoSlot->AddAmount(-moved);
}

}
