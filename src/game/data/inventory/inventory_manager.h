#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/sender.h"
#include "game/data/catalog/item.h"

namespace Orvandel {

// Everything the player owns, in display order: new items first, then by rarity descending, then by id.
// One item object may occur several times. Listeners run after the list has changed, and may change it again.
class InventoryManager {
public:
    explicit InventoryManager(ItemList items = {}) : _items(std::move(items)) {}
    InventoryManager(const InventoryManager&) = delete;
    InventoryManager& operator=(const InventoryManager&) = delete;
    ~InventoryManager();

    // The int is the index of the item's first occurrence in the sorted list.
    Engine::Event<Engine::Sender, const ItemPtr&, int> ItemLoadEvent;
    Engine::Event<Engine::Sender, const ItemPtr&, int> ItemAddedEvent;
    Engine::Event<Engine::Sender, const ItemPtr&> ItemRemovedEvent;
    // After an add and after every removed occurrence; not after a load or equipping.
    Engine::Event<Engine::Sender> OnInventoryStateChangedEvent;
    Engine::Event<Engine::Sender, const ItemPtr&> OnItemStateEquippedEvent;

    bool TryAddItem(Engine::Sender sender, ItemPtr item);
    bool TryLoadItem(Engine::Sender sender, ItemPtr item);
    // Removes that many occurrences, or none when there are fewer. The last one to leave is no longer equipped.
    bool RemoveItem(Engine::Sender sender, ItemPtr item, int countItems);
    // The same without ItemRemovedEvent, for a screen that takes the cell away itself.
    bool RemoveItemWithoutUI(Engine::Sender sender, ItemPtr item, int countItems);
    bool TryEquippedItem(Engine::Sender sender, ItemPtr item);
    void Reset();

    // The live list: copy it before adding or removing in a loop.
    const ItemList& GetAllItems() const { return _items; }
    ItemList GetAllItems(TypeRare typeRare) const;
    ItemList GetAllItems(Collection collection) const;
    ItemList GetAllItems(TypeRare typeRare, Collection collection) const;
    ItemList GetAllItems(bool isNew) const;
    ItemList GetAllItemsIsEquipped() const;
    ItemList GetAllItemsWithBoost() const;
    int CountNewItems() const;

    // These give null when there is no such item.
    ItemPtr GetItemIndex(int index) const;
    ItemPtr GetItem(TypeRare typeRare) const;
    ItemPtr GetItem(const ItemPtr& itemFind) const;
    ItemPtr GetItem(bool isNew) const;
    bool HasItem(std::string_view name, ItemPtr& item) const;

    // A copy ordered by rarity descending, then id, whatever the new marks.
    ItemList SortItems() const;

private:
    int InsertSorted(const ItemPtr& item);
    bool Remove(Engine::Sender sender, const ItemPtr& item, int countItems, bool raisesRemoved);
    void UnequipIfGone(const ItemPtr& item);

    ItemList _items;
    // The marks' count of changes when the list was last known to be in order; none for a list handed in.
    std::optional<std::uint64_t> _sortedAtMarks;
};

}
