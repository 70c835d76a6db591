#pragma once

#include <vector>

namespace Engine {

// A smooth curve through its keys that never overshoots them, and is flat before the first and after the last.
class Curve {
public:
    struct Key {
        float time, value;
    };

    Curve() = default;

    // Times must rise.
    explicit Curve(std::vector<Key> keys) : _keys(std::move(keys)) {}

    // 0 without keys.
    float Evaluate(float time) const;
    // The exact area under the curve from one time to another, negative when `to` comes first. It is the same
    // however a span is split, which a sum of evaluations is not.
    double Integral(double from, double to) const;
    const std::vector<Key>& Keys() const { return _keys; }

private:
    float SlopeAfter(std::size_t index) const;
    float TangentAt(std::size_t index) const;
    // The area from the first key's time.
    double AreaUpTo(double time) const;

    std::vector<Key> _keys;
};

}
