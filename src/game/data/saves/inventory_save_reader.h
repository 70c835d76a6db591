#pragma once

#include "game/data/saves/json_save_system.h"

namespace Orvandel::Storage {

struct InventorySaveEntry {
    int ItemId = 0;
    bool IsNew = false;
};

namespace InventorySaveReader {

// Splits the record into entries and ids that are no 32-bit integers. False when its two arrays do not pair up; the
// entries then take the marks that there are, and are new past them.
bool TryRead(const InventoryData& data, std::vector<InventorySaveEntry>& entries, std::vector<std::string>& invalidIds);

}

}
