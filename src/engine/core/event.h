#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/handle.h"

namespace Engine {

struct EventSlot {
    bool isConnected = true;
};

// Disconnects its listener when it dies. It may outlive the event.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<EventSlot> slot) : _slot(std::move(slot)) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept {
        Reset();
        _slot = std::move(other._slot);
        return *this;
    }
    ~Subscription() { Reset(); }

    void Reset() {
        if (const auto slot = _slot.lock()) slot->isConnected = false;
        _slot.reset();
    }
    explicit operator bool() const { return !_slot.expired(); }

private:
    std::weak_ptr<EventSlot> _slot;
};

// Several subscriptions that end together.
class Subscriptions {
public:
    void operator+=(Subscription&& subscription) { _all.push_back(std::move(subscription)); }
    void Clear() { _all.clear(); }

private:
    std::vector<Subscription> _all;
};

// Calls its listeners in the order in which they came. During a raise it is safe to subscribe (the newcomer waits
// for the next raise), to unsubscribe, and to destroy a listener or the event itself.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    Event() = default;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) = delete;
    ~Event() {
        if (!_state) return;
        for (const auto& slot : _state->slots) slot->isConnected = false;
    }

    Subscription Subscribe(Listener listener) { return Subscription(Connect(std::move(listener))); }

    // Listens for as long as `owner` lives.
    void Listen(const Trackable& owner, Listener listener) {
        const auto slot = Connect(std::move(listener));
        slot->hasOwner = true;
        slot->owner = owner.GetLifetime();
    }

    void Raise(Args... args) const {
        if (!_state) return;
        const Raising raising(_state);
        const auto& slots = raising.state->slots;
        for (std::size_t index = 0, count = slots.size(); index < count; ++index) {
            if (slots[index]->IsLive()) slots[index]->listener(args...);
        }
    }

private:
    struct Slot : EventSlot {
        bool IsLive() const { return isConnected && (!hasOwner || owner.IsAlive()); }
        Listener listener;
        Lifetime owner;
        bool hasOwner = false;
    };
    struct State {
        std::vector<std::shared_ptr<Slot>> slots;
        int raiseDepth = 0;
    };
    struct Raising {
        explicit Raising(std::shared_ptr<State> shared) : state(std::move(shared)) { ++state->raiseDepth; }
        ~Raising() { --state->raiseDepth; }
        std::shared_ptr<State> state;
    };

    std::shared_ptr<Slot> Connect(Listener listener) {
        if (!_state) _state = std::make_shared<State>();
        if (_state->raiseDepth == 0) std::erase_if(_state->slots, [](const auto& slot) { return !slot->IsLive(); });
        auto slot = std::make_shared<Slot>();
        slot->listener = std::move(listener);
        _state->slots.push_back(slot);
        return slot;
    }

    std::shared_ptr<State> _state;
};

}
