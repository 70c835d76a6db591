#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/data/catalog/item_info.h"
#include "game/data/catalog/loot_container.h"

namespace Orvandel {

struct ItemState {
    bool isNew = true;
    bool isEquipped = false;
};
using IItemState = ItemState;

class IItem;
using ItemPtr = std::shared_ptr<IItem>;
using ItemList = std::vector<ItemPtr>;

// One owned thing. Two items are the same only when they are the same object.
class IItem {
public:
    IItem(const IItem&) = default;
    IItem& operator=(const IItem&) = delete;

    const IItemInfo& info() const { return *_info; }
    ItemState& state() const { return *_state; }
    // Null unless this is a case or a box.
    const IItemCase* itemCase() const { return _container.get(); }

    // Marks are changed only here, so that a sorted list can tell whether its order may be out of date.
    void SetIsNew(bool isNew) {
        if (_state->isNew != isNew) ++markChanges;
        _state->isNew = isNew;
    }
    static inline std::uint64_t markChanges = 0;
    // Another item over the same info, sharing this one's new and equipped marks.
    ItemPtr Clone() const { return std::make_shared<IItem>(*this); }

protected:
    explicit IItem(const IItemInfo& info);
    IItem(const LootContainerConfig& container, TypeRare kind);

private:
    std::shared_ptr<const RuntimeItemInfo> _container;
    const IItemInfo* _info;
    std::shared_ptr<ItemState> _state = std::make_shared<ItemState>();
};

// A fresh item, new and not equipped: std::make_shared<Item>(info).
class Item final : public IItem {
public:
    explicit Item(const IItemInfo& info) : IItem(info) {}
    explicit Item(const ICaseInfo& caseInfo) : IItem(caseInfo, TypeRare::cas) {}
    explicit Item(const IBoxInfo& boxInfo) : IItem(boxInfo, TypeRare::box) {}
};

}
