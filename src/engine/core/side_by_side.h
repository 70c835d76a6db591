#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>

namespace Engine {

// Calls work(0) to work(count - 1), each once, on as many threads as the machine has cores, and returns when all are
// done, the calling thread being one of them. The calls must neither throw nor share what they change.
template <class Work>
void DoSideBySide(std::size_t count, const Work& work) {
    std::atomic<std::size_t> next = 0;
    const auto take = [&] {
        for (std::size_t index = next++; index < count; index = next++) work(index);
    };
    {
        // The workers join as they go out of scope.
        const std::size_t cores = std::max(1U, std::thread::hardware_concurrency());
        const std::size_t helpers = count > 0 ? std::min(count, cores) - 1 : 0;
        std::vector<std::jthread> workers(helpers);
        for (std::jthread& worker : workers) worker = std::jthread(take);
        take();
    }
}

}
