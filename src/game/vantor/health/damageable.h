#pragma once

namespace Vantor {

// What a weapon can hurt.
class IDamageable {
public:
    virtual ~IDamageable() = default;

    virtual void Damage(int value) = 0;
};

}
