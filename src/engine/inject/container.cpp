/*
 * Keeps a list of bindings and makes a service when it is first looked up. A factory resolves its
 * dependencies through the same container, so these are finished and stored before the service
 * itself, and destruction relies on that order. The loop list stays empty until CreateEager has
 * run, so Initialize and Tick do nothing before it.
 */
#include "engine/inject/container.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/sender.h"

namespace Engine {

Container::Container(Container* parent) : _parent(parent) {}

// A service may lean on whatever was made before it, so the youngest goes first.
Container::~Container() {
    // Comes before any instance is released, since a member's Dispose may still use other
    // services.
    Dispose();
    while (!_instances.empty()) _instances.pop_back();
}

Container::Entry& Container::Add(const std::type_info& type, std::function<std::shared_ptr<void>(Container&)> make) {
    // Looks at this container only, so a child may bind a type again and hide its parent's
    // binding.
    if (FindEntry(type)) throw std::logic_error(fmt::format("{} is bound twice", TypeName(type)));
    // Each entry has its own allocation, so an `Entry&` stays valid when a factory binds more and
    // the vector grows.
    return *_entries.emplace_back(std::make_unique<Entry>(Entry{.type = &type, .make = std::move(make)}));
}

Container::Entry* Container::FindEntry(const std::type_info& type) const {
    const auto found = std::ranges::find_if(_entries, [&](const auto& entry) { return *entry->type == type; });
    return found == _entries.end() ? nullptr : found->get();
}

void* Container::Find(const std::type_info& type, bool isRequired) {
    if (Entry* entry = FindEntry(type)) return InstanceOf(*entry);
    // The parent runs its factory with itself as the container, so its services don't get the
    // child's bindings.
    if (_parent) return _parent->Find(type, isRequired);
    if (isRequired) throw std::logic_error(fmt::format("nothing is bound for {}", TypeName(type)));
    return nullptr;
}

void* Container::InstanceOf(Entry& entry) {
    if (entry.instance) return entry.instance;
    // If A needs B and B needs A, the second request for A arrives while its flag is still set.
    if (entry.isBeingMade) throw std::logic_error(fmt::format("{} depends on itself", TypeName(*entry.type)));

    entry.isBeingMade = true;
    try {
        std::shared_ptr<void> instance = entry.make(*this);
        if (!instance) throw std::logic_error(fmt::format("the factory of {} made nothing", TypeName(*entry.type)));
        entry.instance = instance.get();
        _instances.push_back(std::move(instance));
    } catch (...) {
        // Lets a later lookup try the factory again instead of reporting a cycle.
        entry.isBeingMade = false;
        throw;
    }
    return entry.instance;
}

void Container::CreateEager() {
    // By index: a factory may bind more.
    for (std::size_t index = 0; index < _entries.size(); ++index) {
        Entry& entry = *_entries[index];
        if (!entry.isEager) continue;
        void* instance = InstanceOf(entry);
        if (!entry.joinLoops) continue;
        _loop.push_back(entry.joinLoops(instance));
        _loop.back().order = entry.order;
    }
    // Stable, so equal orders keep their binding order: orders 0, -1, 0 run as second, first,
    // third.
    std::ranges::stable_sort(_loop, {}, &LoopMember::order);
}

void Container::Initialize() {
    for (const LoopMember& member : _loop) {
        if (member.initializable) Log::Guard([&] { member.initializable->Initialize(); });
    }
}

void Container::Tick() {
    for (const LoopMember& member : _loop) {
        if (member.tickable) Log::Guard([&] { member.tickable->Tick(); });
    }
}

void Container::Dispose() {
    for (; !_loop.empty(); _loop.pop_back()) {
        if (IDisposable* disposable = _loop.back().disposable) Log::Guard([&] { disposable->Dispose(); });
    }
}

}
