/*
 * Indexes the catalog's lists by id and answers lookups from those tables. InitializeDatabase
 * takes a snapshot, so entries added to the lists later are not found by id until it runs again.
 * GetAllItemsByRare scans its list directly and does not depend on the tables.
 */
#include "game/data/catalog/game_case_data_config.h"

#include "engine/core/log.h"

namespace Orvandel {

namespace {

template <class T>
void AddById(std::unordered_map<int, const T*>& table, const std::vector<const T*>& entries) {
    // try_emplace leaves an id that is already present untouched, so the order of the calls in
    // InitializeDatabase decides which list wins.
    for (const T* entry : entries) table.try_emplace(entry->id(), entry);
}

template <class T>
const T* FindById(const std::unordered_map<int, const T*>& table, int id) {
    const auto found = table.find(id);
    return found == table.end() ? nullptr : found->second;
}

}

void GameCaseDataConfig::InitializeDatabase() {
    // Clearing first lets a repeated call drop pointers to entries that have left the lists.
    _itemLookup.clear();
    _caseLookup.clear();
    _boxLookup.clear();
    AddById(_itemLookup, AllItems);
    AddById(_itemLookup, AllItemsOnlyInMarket);
    AddById(_itemLookup, AllItemsNoInCaseBoxe);
    AddById(_caseLookup, casesDatas);
    AddById(_boxLookup, boxesDatas);
    Engine::Log::Info("База данных успешно инициализирована!");
}

const ItemInfo* GameCaseDataConfig::FindItem(int id) const {
    return FindById(_itemLookup, id);
}

const CasesData* GameCaseDataConfig::FindCaseId(int id) const {
    return FindById(_caseLookup, id);
}

const BoxData* GameCaseDataConfig::FindBoxId(int id) const {
    return FindById(_boxLookup, id);
}

std::vector<const ItemInfo*> GameCaseDataConfig::GetAllItemsByRare(TypeRare typeRare) const {
    std::vector<const ItemInfo*> found;
    for (const ItemInfo* item : AllItems) {
        if (item->typeRare() == typeRare) found.push_back(item);
    }
    return found;
}

}
