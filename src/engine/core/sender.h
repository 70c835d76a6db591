#pragma once

#include <cstddef>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace Engine {

// A type's name without its namespaces.
std::string TypeName(const std::type_info& type);

class Component;

// Who asked for a change: pass `this`, any pointer, or nothing. Valid for the length of the call.
class Sender {
public:
    Sender() = default;
    Sender(std::nullptr_t) {}
    template <class T>
    Sender(const T* sender) : _address(sender), _type(sender ? &typeid(*sender) : nullptr) {
        if constexpr (std::is_convertible_v<const T*, const Component*>) _component = sender;
    }

    // "null" for nobody.
    std::string TypeName() const;

    // "Object name (Type)" for a component, else the type's name.
    std::string ToString() const;

    explicit operator bool() const { return _address != nullptr; }
    bool operator==(const Sender& other) const { return _address == other._address; }

private:
    const void* _address = nullptr;
    const std::type_info* _type = nullptr;
    const Component* _component = nullptr;
};

}
