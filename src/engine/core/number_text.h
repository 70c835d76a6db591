#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace Engine {

// A number as people type it: white space around it and a leading plus are allowed, and nothing else.
template <class Number>
std::optional<Number> ParseNumberText(std::string_view text) {
    constexpr std::string_view WHITE_SPACE = " \t\n\v\f\r";
    const size_t first = text.find_first_not_of(WHITE_SPACE);
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(WHITE_SPACE) - first + 1);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    Number number{};
    const char* end = text.data() + text.size();
    const auto [parsedTo, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc() || parsedTo != end) return std::nullopt;
    return number;
}

}
