#include "game/data/saves/inventory_save_reader.h"

#include "game/data/catalog/item_id.h"

namespace Orvandel::Storage::InventorySaveReader {

bool TryRead(const InventoryData& data, std::vector<InventorySaveEntry>& entries,
             std::vector<std::string>& invalidIds) {
    entries.clear();
    invalidIds.clear();
    if (!data.itemIds && !data.isItemNew) return true;
    if (!data.itemIds || !data.isItemNew || data.itemIds->size() != data.isItemNew->size()) return false;

    for (size_t i = 0; i < data.itemIds->size(); ++i) {
        const std::string& text = (*data.itemIds)[i];
        if (const std::optional<int> id = ParseItemId(text)) {
            entries.push_back({*id, (*data.isItemNew)[i]});
        } else {
            invalidIds.push_back(text);
        }
    }
    return true;
}

}
