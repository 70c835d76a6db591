#include "game/data/saves/inventory_save_reader.h"

#include "game/data/catalog/item_id.h"

namespace Orvandel::Storage::InventorySaveReader {

bool TryRead(const InventoryData& data, std::vector<InventorySaveEntry>& entries,
             std::vector<std::string>& invalidIds) {
    entries.clear();
    invalidIds.clear();
    if (!data.itemIds) return !data.isItemNew;

    // Marks that do not pair up cost only the marks: an item whose mark is unknown is new.
    const std::vector<bool> noMarks;
    const std::vector<bool>& marks = data.isItemNew ? *data.isItemNew : noMarks;
    for (size_t i = 0; i < data.itemIds->size(); ++i) {
        const std::string& text = (*data.itemIds)[i];
        if (const std::optional<int> id = ParseItemId(text)) {
            entries.push_back({*id, i < marks.size() ? marks[i] : true});
        } else {
            invalidIds.push_back(text);
        }
    }
    return data.isItemNew && marks.size() == data.itemIds->size();
}

}
