/*
 * Keeps the list of owned items and ties it to the equipped item that GameInventory shares. Adding
 * and loading both go through InsertSorted and both removals through Remove; the list changes
 * first and the events follow. When the last occurrence of the equipped item goes, UnequipIfGone
 * clears its flag and the shared pointer together. The filters scan the whole list and return
 * copies in its order.
 */
#include "game/data/inventory/inventory_manager.h"

#include <algorithm>
#include <iterator>

#include "engine/core/log.h"
#include "game/data/inventory/game_inventory.h"

namespace Orvandel {

using Engine::Sender;

namespace {

// Higher rarity values come first and lower ids break ties. Two items with the same rarity and id
// compare false both ways, which the sorting calls treat as equal.
constexpr auto RANKS_BEFORE = [](const ItemPtr& a, const ItemPtr& b) {
    if (a->info().typeRare() != b->info().typeRare()) return a->info().typeRare() > b->info().typeRare();
    return a->info().id() < b->info().id();
};

// The new mark outweighs the rest: a new item of the lowest rarity stands before a seen one of the
// highest.
constexpr auto IS_SHOWN_BEFORE = [](const ItemPtr& a, const ItemPtr& b) {
    return a->state().isNew != b->state().isNew ? a->state().isNew : RANKS_BEFORE(a, b);
};

ItemList Filter(const ItemList& items, auto isWanted) {
    ItemList found;
    std::ranges::copy_if(items, std::back_inserter(found), [&](const ItemPtr& item) { return isWanted(*item); });
    return found;
}

ItemPtr First(const ItemList& items, auto isWanted) {
    const auto found = std::ranges::find_if(items, [&](const ItemPtr& item) { return isWanted(*item); });
    return found == items.end() ? nullptr : *found;
}

}

InventoryManager::~InventoryManager() {
    Reset();
}

// Gives the order of a stable sort of the whole list, but sorts only when a new mark has changed since the last
// insertion; sorting every time would make a long save take seconds to load, and even checking the order every time
// makes a promo code of thousands of items take a tenth of a second.
int InventoryManager::InsertSorted(const ItemPtr& item) {
    if (_sortedAtMarks != IItem::markChanges && !std::is_sorted(_items.begin(), _items.end(), IS_SHOWN_BEFORE)) {
        std::stable_sort(_items.begin(), _items.end(), IS_SHOWN_BEFORE);
    }
    _sortedAtMarks = IItem::markChanges;
    // Items of equal mark, rarity and id form one run, and the added one goes to its end, as a
    // stable sort would leave it. If the run covers 3 to 5 and holds this object at 4, the index
    // is 4 and the insertion is at 6; without an earlier occurrence, find stops at afterEqual and
    // both are 6. The index is taken first because insert invalidates the iterators.
    const auto [firstEqual, afterEqual] = std::equal_range(_items.begin(), _items.end(), item, IS_SHOWN_BEFORE);
    const auto index = std::find(firstEqual, afterEqual, item) - _items.begin();
    _items.insert(afterEqual, item);
    return static_cast<int>(index);
}

bool InventoryManager::TryAddItem(Sender sender, ItemPtr item) {
    if (!item) return false;
    ItemAddedEvent.Raise(sender, item, InsertSorted(item));
    OnInventoryStateChangedEvent.Raise(sender);
    return true;
}

bool InventoryManager::TryLoadItem(Sender sender, ItemPtr item) {
    if (!item) return false;
    ItemLoadEvent.Raise(sender, item, InsertSorted(item));
    return true;
}

bool InventoryManager::RemoveItem(Sender sender, ItemPtr item, int countItems) {
    return Remove(sender, item, countItems, true);
}

bool InventoryManager::RemoveItemWithoutUI(Sender sender, ItemPtr item, int countItems) {
    return Remove(sender, item, countItems, false);
}

bool InventoryManager::Remove(Sender sender, const ItemPtr& item, int countItems, bool raisesRemoved) {
    // With two occurrences, asking for three removes none. A count of zero succeeds without
    // raising an event.
    if (countItems < 0 || std::ranges::count(_items, item) < countItems) return false;
    for (int removed = 0; removed < countItems; ++removed) {
        // Searched afresh each round, as a listener may have changed the list since the last one.
        const auto occurrence = std::ranges::find(_items, item);
        if (occurrence == _items.end()) break;  // a listener took the rest
        _items.erase(occurrence);
        // Done before the events, so that listeners already find the item unequipped.
        UnequipIfGone(item);
        if (raisesRemoved) ItemRemovedEvent.Raise(sender, item);
        OnInventoryStateChangedEvent.Raise(sender);
    }
    return true;
}

void InventoryManager::UnequipIfGone(const ItemPtr& item) {
    GameInventory& equipped = GameInventory::GetInstance();
    if (equipped.itemEquipped != item || GetItem(item)) return;
    item->state().isEquipped = false;
    equipped.SetItemEquipped(nullptr);
}

bool InventoryManager::TryEquippedItem(Sender, ItemPtr item) {
    if (!GetItem(item)) return false;
    // Clearing comes before setting because the item itself may be among the boosted ones.
    for (const ItemPtr& other : GetAllItemsWithBoost()) other->state().isEquipped = false;
    item->state().isEquipped = true;
    OnItemStateEquippedEvent.Raise(this, item);
    GameInventory::GetInstance().SetItemEquipped(item);
    Engine::Log::Info("{}", GetAllItemsIsEquipped().size());
    return true;
}

void InventoryManager::Reset() {
    // Looked up before the list is emptied, so an equipped item that this list does not hold stays
    // equipped. After the clearing GetItem finds nothing, which lets UnequipIfGone go ahead.
    const ItemPtr equipped = GetItem(GameInventory::GetInstance().itemEquipped);
    _items.clear();
    if (equipped) UnequipIfGone(equipped);
}

ItemList InventoryManager::GetAllItems(TypeRare typeRare) const {
    return Filter(_items, [=](const IItem& item) { return item.info().typeRare() == typeRare; });
}

ItemList InventoryManager::GetAllItems(Collection collection) const {
    return Filter(_items, [=](const IItem& item) { return item.info().collection() == collection; });
}

ItemList InventoryManager::GetAllItems(TypeRare typeRare, Collection collection) const {
    return Filter(GetAllItems(collection), [=](const IItem& item) { return item.info().typeRare() == typeRare; });
}

ItemList InventoryManager::GetAllItems(bool isNew) const {
    return Filter(_items, [=](const IItem& item) { return item.state().isNew == isNew; });
}

ItemList InventoryManager::GetAllItemsIsEquipped() const {
    return Filter(_items, [](const IItem& item) { return item.state().isEquipped; });
}

ItemList InventoryManager::GetAllItemsWithBoost() const {
    return Filter(_items, [](const IItem& item) { return item.info().boosts().has_value(); });
}

int InventoryManager::CountNewItems() const {
    return static_cast<int>(std::ranges::count_if(_items, [](const ItemPtr& item) { return item->state().isNew; }));
}

ItemPtr InventoryManager::GetItemIndex(int index) const {
    return index >= 0 && index < std::ssize(_items) ? _items[static_cast<size_t>(index)] : nullptr;
}

ItemPtr InventoryManager::GetItem(TypeRare typeRare) const {
    return First(_items, [=](const IItem& item) { return item.info().typeRare() == typeRare; });
}

// Compares addresses, so another object with the same id does not match.
ItemPtr InventoryManager::GetItem(const ItemPtr& itemFind) const {
    return First(_items, [&](const IItem& item) { return &item == itemFind.get(); });
}

ItemPtr InventoryManager::GetItem(bool isNew) const {
    return First(_items, [=](const IItem& item) { return item.state().isNew == isNew; });
}

bool InventoryManager::HasItem(std::string_view name, ItemPtr& item) const {
    item = First(_items, [=](const IItem& owned) { return owned.info().title() == name; });
    return item != nullptr;
}

ItemList InventoryManager::SortItems() const {
    ItemList sorted = _items;
    std::ranges::stable_sort(sorted, RANKS_BEFORE);
    return sorted;
}

}
