/*
 * Passes a request for another weapon on to the ItemManager if the player is armed, no swap is
 * pending and the slot is allowed.
 */
#include "game/player/weapons/weapon_switch_service.h"

#include "game/player/weapons/player_loadout.h"
#include "game/vantor/items/item_manager.h"

namespace Orvandel::Games::Player {

using namespace WeaponSwitchRules;

int WeaponSwitchService::CurrentSlot() const {
    return SelectedSlot(_itemManager.CurrentItemIndex(), _requestedSlot, _itemManager.IsSwapPending());
}

bool WeaponSwitchService::TrySwitch(Engine::Sender sender) {
    // Slot 0 leads to 1 and 1 back to 0; a knife in slot 4 is past MAX_SLOT and also leads to 0.
    return TrySelect(sender, Next(_itemManager.CurrentItemIndex(), MAX_SLOT));
}

bool WeaponSwitchService::TrySelect(Engine::Sender sender, int slot) {
    if (!CanSwitch(_loadout.IsArmed(), _itemManager.IsSwapPending())) return false;
    if (!CanSelect(_itemManager.CurrentItemIndex(), slot, MAX_SLOT)) return false;
    SwitchTo(sender, slot);
    return true;
}

void WeaponSwitchService::SwitchTo(Engine::Sender sender, int slot) {
    // Stored before the event, so that listeners who ask CurrentSlot during the swap get the new
    // slot.
    _requestedSlot = slot;
    _itemManager.SwitchToItem(slot);
    OnWeaponSwitchedEvent.Raise(sender);
}

}
