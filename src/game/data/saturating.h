#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Orvandel {

// Stops at the 32-bit limits, so that a fortune never wraps into a debt.
constexpr int SaturatingAdd(int a, int b) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} + b, Limits::min(), Limits::max()));
}

}
