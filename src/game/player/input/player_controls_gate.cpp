/*
 * Keeps the list of blocking owners and raises the event as it fills from empty or empties again.
 */
#include "game/player/input/player_controls_gate.h"

#include <algorithm>

namespace Orvandel::Games::Player::Input {

void PlayerControlsGate::Block(GateOwner owner) {
    // Blocks are not counted: an owner who blocks twice is listed once, and one Unblock frees him.
    if (!owner || std::ranges::find(_blockers, owner) != _blockers.end()) return;
    _blockers.push_back(owner);
    if (_blockers.size() == 1) OnControlsGateChangedEvent.Raise(owner);
}

void PlayerControlsGate::Unblock(GateOwner owner) {
    if (std::erase(_blockers, owner) > 0 && _blockers.empty()) OnControlsGateChangedEvent.Raise(owner);
}

}
