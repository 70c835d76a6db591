#pragma once

#include <cstddef>

namespace Testing {

// How often this thread has called operator new.
std::size_t AllocationsSoFar();

template <class Action>
std::size_t CountAllocations(Action&& action) {
    const std::size_t before = AllocationsSoFar();
    action();
    return AllocationsSoFar() - before;
}

}
