#pragma once

#include "game/data/catalog/boost_base.h"
#include "game/data/catalog/item.h"

namespace Orvandel {

// Remembers the equipped item for the run. The inventory clears it when that item leaves, or the application ends.
class GameInventory {
public:
    static GameInventory& GetInstance();

    void SetItemEquipped(ItemPtr item) { itemEquipped = std::move(item); }

    ItemPtr itemEquipped;
};

namespace Inventory {

class IEquippedBoostSource {
public:
    virtual ~IEquippedBoostSource() = default;

    // `item` is the equipped item even when it has no boost.
    virtual bool TryGetEquippedBoost(ItemPtr& item, const BoostBase*& boost) const = 0;
};

class GameInventoryBoostSource final : public IEquippedBoostSource {
public:
    static constexpr size_t FIRST_BOOST = 0;

    static const BoostBase* FirstBoostOf(const ItemPtr& item);
    bool TryGetEquippedBoost(ItemPtr& item, const BoostBase*& boost) const override;
};

}

}
