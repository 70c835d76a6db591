/*
 * Each Trackable takes a slot and copies its current generation, and a Lifetime is alive while the
 * two still match. Destruction raises the generation before the slot is offered again, so a new
 * owner does not revive old handles.
 */
#include "engine/core/handle.h"

#include <stdexcept>
#include <vector>

namespace Engine {
namespace {

// A slot's generation moves on when its owner dies. Slot 0 is never handed out and matches no lifetime.
struct SlotTable {
    // Starting at 1 keeps a default Lifetime, slot 0 with generation 0, from ever matching.
    std::vector<std::uint32_t> generations{1};
    std::vector<std::uint32_t> freeSlots;
};

SlotTable& Slots() {
    static SlotTable table;
    return table;
}

}

bool Lifetime::IsAlive() const {
    return Slots().generations[_slot] == _generation;
}

Trackable::Trackable() {
    SlotTable& table = Slots();
    if (table.freeSlots.empty()) {
        _lifetime._slot = static_cast<std::uint32_t>(table.generations.size());
        table.generations.push_back(1);
    } else {
        _lifetime._slot = table.freeSlots.back();
        table.freeSlots.pop_back();
    }
    _lifetime._generation = table.generations[_lifetime._slot];
}

Trackable::~Trackable() {
    SlotTable& table = Slots();
    ++table.generations[_lifetime._slot];
    table.freeSlots.push_back(_lifetime._slot);
}

void ThrowNullHandle() {
    throw std::logic_error("a handle was used that is unset or whose target is destroyed");
}

}
