/*
 * Every number comes from NextBits, which moves the state on once per call, so results depend on
 * the seed and the order of draws.
 */
#include "engine/core/random.h"

namespace Engine {

// A counter with a golden-ratio stride, scrambled by two multiply-and-shift rounds.
std::uint32_t Random::NextBits() {
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return static_cast<std::uint32_t>(bits >> 32);
}

float Random::Value() {
    constexpr int FLOAT_BITS = 24;
    return static_cast<float>(NextBits() >> (32 - FLOAT_BITS)) / (1 << FLOAT_BITS);
}

int Random::Range(int min, int max) {
    // An empty range draws nothing, so the stream stays where it is.
    if (max <= min) return min;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Scales 32 random bits to the span: bits of 2^31 with a span of 10 give 5.
    return static_cast<int>(min + static_cast<std::int64_t>((NextBits() * span) >> 32));
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

Random Random::Split() {
    // A statement of its own fixes which draw becomes the high half.
    const std::uint64_t high = NextBits();
    return Random(high << 32 | NextBits());
}

}
