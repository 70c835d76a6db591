/*
 * Holds the equipped item in one shared instance and looks up its first boost; the boost source
 * asks that instance on each call, so it keeps no state of its own.
 */
#include "game/data/inventory/game_inventory.h"

namespace Orvandel {

GameInventory& GameInventory::GetInstance() {
    static GameInventory instance;
    return instance;
}

namespace Inventory {

const BoostBase* GameInventoryBoostSource::FirstBoostOf(const ItemPtr& item) {
    return item && item->info().HasBoost() ? (*item->info().boosts())[FIRST_BOOST] : nullptr;
}

bool GameInventoryBoostSource::TryGetEquippedBoost(ItemPtr& item, const BoostBase*& boost) const {
    item = GameInventory::GetInstance().itemEquipped;
    boost = FirstBoostOf(item);
    return boost != nullptr;
}

}

}
