/*
 * Keeps the key rules and the two latches that remember which keys are down and which are masked.
 * Update takes the current keys, and suppression hides them until an Update finds them released.
 */
#include "game/player/input/desktop_latches.h"

#include <utility>

namespace Orvandel::Games::Player::Input {

using Engine::Vec2;

float DesktopKeyRules::Axis(bool positive, bool negative) {
    return float(positive) - float(negative);
}

Vec2 DesktopKeyRules::Move(bool up, bool down, bool left, bool right) {
    const Vec2 move{Axis(right, left), Axis(up, down)};
    // Up with right gives (1, 1), about 1.41 long, which becomes about (0.71, 0.71). Opposite keys
    // cancel to zero, which must not be normalized.
    return glm::length(move) > 1 ? glm::normalize(move) : move;
}

int DesktopKeyRules::ScrollDirection(float scrollY) {
    if (scrollY > 0) return SCROLL_UP;
    return scrollY < 0 ? SCROLL_DOWN : NO_SCROLL;
}

void DesktopButtonLatch::Update(PlayerButtons down) {
    _held = down & ~_suppressed;
    // Compares with the keys of the previous update, so it has to run before _down is overwritten.
    // A key that stays down adds one press, not one per update.
    _pending |= _held & ~_down;
    // A key that is up loses its mask here, so its next press counts.
    _suppressed &= down;
    _down = down;
}

PlayerButtons DesktopButtonLatch::ConsumePressed() {
    return std::exchange(_pending, PlayerButtons::None);
}

void DesktopButtonLatch::Suppress() {
    _suppressed |= _down;
    _pending = PlayerButtons::None;
    _held = PlayerButtons::None;
}

void DesktopButtonLatch::SuppressButtons(PlayerButtons buttons) {
    // Works for a button no update has yet seen down, unlike Suppress, which masks the recorded
    // ones.
    _suppressed |= buttons;
    _pending &= ~buttons;
    _held &= ~buttons;
}

void DesktopMoveLatch::Update(bool up, bool down, bool left, bool right) {
    _down = (up ? Up : None) | (down ? Down : None) | (left ? Left : None) | (right ? Right : None);
    const unsigned active = _down & ~_suppressed;
    _suppressed &= _down;
    _move = DesktopKeyRules::Move(active & Up, active & Down, active & Left, active & Right);
}

void DesktopMoveLatch::Suppress() {
    _suppressed |= _down;
    _move = Vec2(0);
}

}
