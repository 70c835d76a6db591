#include "game/data/saves/inventory_save_reader.h"

#include <charconv>

namespace Orvandel::Storage::InventorySaveReader {

namespace {

// Allows white space around the number and one leading sign.
std::optional<int> ParseId(std::string_view text) {
    constexpr std::string_view WHITE_SPACE = " \t\n\v\f\r";
    const size_t first = text.find_first_not_of(WHITE_SPACE);
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(WHITE_SPACE) - first + 1);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    int id = 0;
    const char* end = text.data() + text.size();
    const auto [parsedTo, error] = std::from_chars(text.data(), end, id);
    if (error != std::errc() || parsedTo != end) return std::nullopt;
    return id;
}

}

bool TryRead(const InventoryData& data, std::vector<InventorySaveEntry>& entries,
             std::vector<std::string>& invalidIds) {
    entries.clear();
    invalidIds.clear();
    if (!data.itemIds && !data.isItemNew) return true;
    if (!data.itemIds || !data.isItemNew || data.itemIds->size() != data.isItemNew->size()) return false;

    for (size_t i = 0; i < data.itemIds->size(); ++i) {
        const std::string& text = (*data.itemIds)[i];
        if (const std::optional<int> id = ParseId(text)) {
            entries.push_back({*id, (*data.isItemNew)[i]});
        } else {
            invalidIds.push_back(text);
        }
    }
    return true;
}

}
