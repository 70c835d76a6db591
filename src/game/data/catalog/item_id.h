#pragma once

#include <optional>
#include <string_view>

namespace Orvandel {

// An id as saves and the promo endpoint write it: a decimal number, with white space around it and a sign allowed.
std::optional<int> ParseItemId(std::string_view text);

}
