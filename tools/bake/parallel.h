#pragma once

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace Bake {

// Calls work(i) for every i below the count, on all cores and in no fixed order.
template <typename Work>
void ParallelFor(std::size_t count, const Work& work) {
    constexpr std::size_t BATCH = 256;
    std::atomic<std::size_t> next = 0;
    const auto run = [&] {
        for (std::size_t first = next.fetch_add(BATCH); first < count; first = next.fetch_add(BATCH)) {
            for (std::size_t i = first; i < std::min(first + BATCH, count); ++i) work(i);
        }
    };
    std::vector<std::jthread> threads;
    for (unsigned i = 1; i < std::thread::hardware_concurrency(); ++i) threads.emplace_back(run);
    run();
}

}
