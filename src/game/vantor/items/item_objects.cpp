/*
 * Adds items to an inventory, one slot for each item object, and logs it.
 */
#include "game/vantor/items/item_objects.h"

#include <algorithm>

#include "engine/core/log.h"

namespace Vantor {

void InventoryObject::AddItem(const ItemObject& item, int amount) {
    Engine::Log::Info("{} add ammo in {}", name, item.name);
    // Compares addresses, not names. An item already held that does not stack changes nothing.
    const auto slot = std::ranges::find(container, &item, &InventorySlot::item);
    if (slot == container.end()) {
        container.push_back({&item, amount});
    } else if (item.stackable) {
        Engine::Log::Info("{} {} {}", name, slot->amount, item.itemName);
        slot->AddAmount(amount);
    }
}

}
