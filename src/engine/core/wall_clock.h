#pragma once

#include <chrono>
#include <functional>

namespace Engine {

// The date and time, from the system unless `UtcNow` is replaced.
struct WallClock {
    using TimePoint = std::chrono::system_clock::time_point;
    std::function<TimePoint()> UtcNow = std::chrono::system_clock::now;
};

}
