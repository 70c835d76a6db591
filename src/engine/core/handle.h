#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace Engine {

// Tells whether one Trackable still exists. A plain value that is safe to keep for ever.
class Lifetime {
public:
    Lifetime() = default;
    bool IsAlive() const;
    bool operator==(const Lifetime&) const = default;

private:
    friend class Trackable;
    std::uint32_t _slot = 0;
    std::uint32_t _generation = 0;
};

// The base of anything that a Handle can point at, or that a tween or a listener can be bound to.
class Trackable {
public:
    Trackable();
    ~Trackable();
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;

    Lifetime GetLifetime() const { return _lifetime; }

private:
    Lifetime _lifetime;
};

// A pointer that reads as null once its target is destroyed. T may be declared forward wherever the handle is only
// stored and read.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : _target(target), _lifetime(target ? target->GetLifetime() : Lifetime()) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Handle(U& target) : Handle(static_cast<T*>(&target)) {}
    // For an interface that is not itself Trackable: `owner` is the object that implements it.
    Handle(T* target, const Trackable& owner) : _target(target), _lifetime(owner.GetLifetime()) {}

    T* Get() const { return _lifetime.IsAlive() ? _target : nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const;
    explicit operator bool() const { return Get() != nullptr; }

    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* _target = nullptr;
    Lifetime _lifetime;
};

[[noreturn]] void ThrowNullHandle();

// Going through a null handle throws, so that the frame logs it and goes on.
template <class T>
T& Handle<T>::operator*() const {
    T* target = Get();
    if (!target) ThrowNullHandle();
    return *target;
}

}
