#include "engine/core/curve.h"

namespace Engine {

float Curve::SlopeAfter(std::size_t index) const {
    return (_keys[index + 1].value - _keys[index].value) / (_keys[index + 1].time - _keys[index].time);
}

// The harmonic mean of the neighbouring slopes keeps every segment monotonic.
float Curve::TangentAt(std::size_t index) const {
    if (index == 0) return SlopeAfter(0);
    const float before = SlopeAfter(index - 1);
    if (index + 1 == _keys.size()) return before;
    const float after = SlopeAfter(index);
    return before * after <= 0 ? 0 : 2 * before * after / (before + after);
}

float Curve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    if (!(time > _keys.front().time)) return _keys.front().value;
    if (time >= _keys.back().time) return _keys.back().value;

    std::size_t index = 0;
    while (_keys[index + 1].time <= time) ++index;
    const Key from = _keys[index];
    const Key to = _keys[index + 1];
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    return from.value + (to.value - from.value) * t * t * (3 - 2 * t) +
           span * t * rest * (TangentAt(index) * rest - TangentAt(index + 1) * t);
}

}
