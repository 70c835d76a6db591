/*
 * Evaluates a cubic through the keys and integrates it in closed form. Both paths take their end
 * slopes from TangentAt, so a change to the formula in Evaluate needs the matching change in
 * AreaUpTo.
 */
#include "engine/core/curve.h"

#include <algorithm>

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
    // Slopes of opposite sign, or a flat one, give 0, so a peak stays at its key. Slopes 1 and 3
    // give 2 * 3 / 4 = 1.5.
    return before * after <= 0 ? 0 : 2 * before * after / (before + after);
}

float Curve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    // Written as a negation so that a NaN time also ends here.
    if (!(time > _keys.front().time)) return _keys.front().value;
    if (time >= _keys.back().time) return _keys.back().value;

    // Time now lies strictly between the first and last key, so there are at least two and the
    // search stops in time.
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

double Curve::Integral(double from, double to) const {
    return AreaUpTo(to) - AreaUpTo(from);
}

// Each segment's cubic integrated term by term, over its own time t from 0 to `part`.
double Curve::AreaUpTo(double time) const {
    if (_keys.empty()) return 0;
    // Negative before the first key, so that differences of areas hold there too: with a first key
    // at 2 of value 3, time 0 gives -6.
    if (!(time > _keys.front().time)) return (time - _keys.front().time) * _keys.front().value;

    double area = 0;
    for (std::size_t index = 0; index + 1 < _keys.size(); ++index) {
        const Key from = _keys[index];
        const Key to = _keys[index + 1];
        const double span = to.time - from.time;
        const double part = std::min((time - from.time) / span, 1.0);
        const double square = part * part, cube = square * part, fourth = cube * part;
        area += span * (from.value * part + (to.value - from.value) * (cube - fourth / 2) +
                        span * (TangentAt(index) * (square / 2 - 2 * cube / 3 + fourth / 4) -
                                TangentAt(index + 1) * (cube / 3 - fourth / 4)));
        if (time <= to.time) return area;
    }
    return area + (time - _keys.back().time) * _keys.back().value;
}

}
