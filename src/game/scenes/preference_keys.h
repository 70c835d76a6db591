#pragma once

#include <span>
#include <string_view>

namespace Orvandel {

// Every key under which the game keeps a setting. A promo code is marked under its own text, so it may be none of them.
std::span<const std::string_view> PreferenceKeys();

}
