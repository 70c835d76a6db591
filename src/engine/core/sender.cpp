/*
 * Turns a runtime type into a short readable name, and a sender into the label built from it.
 */
#include "engine/core/sender.h"

#include <cxxabi.h>
#include <fmt/core.h>

#include <cstdlib>
#include <memory>

#include "engine/scene/object.h"

namespace Engine {

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    const std::string name = readable ? readable.get() : type.name();
    // The search starts at the first '<', so scopes inside template arguments don't count:
    // `A::Box<B::C>` gives `Box<B::C>`.
    const std::size_t lastScope = name.rfind("::", name.find('<'));
    return lastScope == std::string::npos ? name : name.substr(lastScope + 2);
}

std::string Sender::TypeName() const {
    return _type ? Engine::TypeName(*_type) : "null";
}

std::string Sender::ToString() const {
    return _component ? fmt::format("{} ({})", _component->GetObject().Name(), TypeName()) : TypeName();
}

}
