#pragma once

#include <cstdint>

namespace Engine {

// The same seed gives the same numbers on every system.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : _state(seed) {}

    // Uniform in 0..1, never 1.
    float Value();

    // min included, max excluded; min when the range is empty.
    int Range(int min, int max);
    float Range(float min, float max);

    // A stream of its own, seeded from this one, so that what draws from this one later cannot change it.
    Random Split();

private:
    std::uint32_t NextBits();

    std::uint64_t _state;
};

}
