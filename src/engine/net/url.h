#pragma once

#include <string>
#include <string_view>

namespace Engine {

// Percent-encodes every byte but letters, digits and "-._~".
std::string EscapeUrl(std::string_view text);

// The address with one more query parameter, escaped. A query that the address already has is kept.
std::string WithQuery(std::string_view url, std::string_view name, std::string_view value);

}
