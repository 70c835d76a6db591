/*
 * Computes easing curves for a progress t from 0 to 1. The Out curves are the In curves turned
 * around, one minus the curve of the time left.
 */
#include "engine/tween/ease.h"

#include "engine/core/math.h"

namespace Engine {
namespace {

// Overshoots by a tenth.
float BackIn(float t) {
    // The pull drags the curve below zero first: at 0.5 it gives 0.25 * (1.35079 - 1.70158), about
    // -0.088. At 1 the pulls cancel and leave 1.
    constexpr float PULL = 1.70158f;
    return t * t * ((PULL + 1) * t - PULL);
}

}

float Evaluate(Ease ease, float t) {
    const float rest = 1 - t;
    switch (ease) {
        case Ease::Linear: break;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - rest * rest;
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * rest * rest;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - rest * rest * rest;
        case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - 4 * rest * rest * rest;
        case Ease::OutQuart: return 1 - rest * rest * rest * rest;
        case Ease::InOutSine: return (1 - std::cos(PI * t)) / 2;
        case Ease::InOutCirc:
            // Both halves meet at 0.5, where the root is zero.
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (1 + std::sqrt(1 - 4 * rest * rest)) / 2;
        case Ease::InBack: return BackIn(t);
        case Ease::OutBack: return 1 - BackIn(rest);
    }
    return t;
}

}
