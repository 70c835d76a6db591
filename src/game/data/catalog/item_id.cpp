#include "game/data/catalog/item_id.h"

#include <charconv>

namespace Orvandel {

std::optional<int> ParseItemId(std::string_view text) {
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
