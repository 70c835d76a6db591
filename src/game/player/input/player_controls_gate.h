#pragma once

#include <type_traits>
#include <vector>

#include "engine/core/event.h"

namespace Orvandel::Games::Player::Input {

// Marks an owner whose release of the gate leaves held keys and fingers in force.
struct IKeepsHeldInput {};

// Whoever blocks the gate: pass `this`.
class GateOwner {
public:
    GateOwner(std::nullptr_t) {}
    template <class T>
    GateOwner(const T* owner) : _address(owner), _keepsHeldInput(std::is_base_of_v<IKeepsHeldInput, T>) {}

    bool KeepsHeldInput() const { return _keepsHeldInput; }
    explicit operator bool() const { return _address != nullptr; }
    bool operator==(const GateOwner& other) const { return _address == other._address; }

private:
    const void* _address = nullptr;
    bool _keepsHeldInput = false;
};

// The one switch that stops the player's input. It is open while nobody blocks it.
class PlayerControlsGate {
public:
    // On the first block and on the last unblock.
    Engine::Event<GateOwner> OnControlsGateChangedEvent;

    bool IsBlocked() const { return !_blockers.empty(); }
    void Block(GateOwner owner);
    void Unblock(GateOwner owner);

private:
    std::vector<GateOwner> _blockers;
};

}
