#pragma once

#include "engine/core/event.h"
#include "engine/core/sender.h"

namespace Vantor {
class ItemManager;
}

namespace Orvandel {
class PlayerLoadout;
}

namespace Orvandel::Games::Player {

namespace WeaponSwitchRules {

inline constexpr int PISTOL_SLOT = 0;
inline constexpr int RIFLE_SLOT = 1;
inline constexpr int FIRST_SLOT = 0;

constexpr int Next(int current, int maxSlot) {
    return current < maxSlot ? current + 1 : FIRST_SLOT;
}

constexpr int SlotForScroll(int scrollDirection) {
    return scrollDirection > 0 ? RIFLE_SLOT : PISTOL_SLOT;
}

constexpr bool CanSwitch(bool isArmed, bool isSwapPending) {
    return isArmed && !isSwapPending;
}

constexpr bool CanSelect(int currentSlot, int slot, int maxSlot) {
    return slot >= FIRST_SLOT && slot <= maxSlot && slot != currentSlot;
}

constexpr int SelectedSlot(int activeSlot, int requestedSlot, bool isSwapPending) {
    return isSwapPending ? requestedSlot : activeSlot;
}

}

// Switches between the pistol and the rifle. Any other weapon can only be started with, and gives way to them.
class WeaponSwitchService {
public:
    static constexpr int MAX_SLOT = 1;

    // When a switch is asked for, before the new weapon is out.
    Engine::Event<Engine::Sender> OnWeaponSwitchedEvent;

    WeaponSwitchService(const PlayerLoadout& loadout, Vantor::ItemManager& itemManager)
        : _loadout(loadout), _itemManager(itemManager) {}

    int CurrentSlot() const;
    bool TrySwitch(Engine::Sender sender);
    bool TrySelect(Engine::Sender sender, int slot);

private:
    void SwitchTo(Engine::Sender sender, int slot);

    const PlayerLoadout& _loadout;
    Vantor::ItemManager& _itemManager;
    int _requestedSlot = 0;
};

}
