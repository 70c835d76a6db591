#pragma once

#include <vector>

#include "engine/core/random.h"

namespace Orvandel {

// A uniformly drawn entry, or null when there is none.
template <class T>
const T* RandomChoice(Engine::Random& random, const std::vector<const T*>& entries) {
    if (entries.empty()) return nullptr;
    return entries[static_cast<size_t>(random.Range(0, static_cast<int>(entries.size())))];
}

}
