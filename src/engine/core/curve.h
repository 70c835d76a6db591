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
    const std::vector<Key>& Keys() const { return _keys; }

private:
    float SlopeAfter(std::size_t index) const;
    float TangentAt(std::size_t index) const;

    std::vector<Key> _keys;
};

}
