#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace Orvandel::Games::Player::Input {

enum class PlayerButtons : std::uint32_t {
    None = 0,
    Jump = 1,
    Fire = 2,
    Aim = 4,
    Reload = 8,
    SwitchWeapon = 16,
    Boost = 32,
    Pause = 64,
};

constexpr PlayerButtons operator|(PlayerButtons a, PlayerButtons b) {
    return PlayerButtons(std::uint32_t(a) | std::uint32_t(b));
}
constexpr PlayerButtons operator&(PlayerButtons a, PlayerButtons b) {
    return PlayerButtons(std::uint32_t(a) & std::uint32_t(b));
}
constexpr PlayerButtons operator~(PlayerButtons buttons) {
    return PlayerButtons(~std::uint32_t(buttons));
}
constexpr PlayerButtons& operator|=(PlayerButtons& a, PlayerButtons b) {
    return a = a | b;
}
constexpr PlayerButtons& operator&=(PlayerButtons& a, PlayerButtons b) {
    return a = a & b;
}

// False for `None`.
constexpr bool HasAll(PlayerButtons set, PlayerButtons buttons) {
    return buttons != PlayerButtons::None && (set & buttons) == buttons;
}

struct PlayerInputFrame {
    Engine::Vec2 Move{0};                         // x right, y forward; no longer than 1
    float Yaw = 0;                                // degrees, never wrapped
    float Pitch = 0;                              // degrees, positive looks down
    PlayerButtons Buttons = PlayerButtons::None;  // those held; `Jump` means that a jump is wanted now

    bool Has(PlayerButtons button) const { return HasAll(Buttons, button); }
};

}
