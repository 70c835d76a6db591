/*
 * Turns raw device state into latched buttons, a move vector and gathered mouse, wheel and menu
 * input. Tick fills these, and the Consume methods empty them at the reader's own pace.
 */
#include "game/player/input/desktop_input_reader.h"

#include <utility>

namespace Orvandel::Games::Player::Input {
namespace {

using Engine::Key;
using Engine::Vec2;

constexpr std::pair<Key, PlayerButtons> BINDINGS[] = {
    {Key::Space, PlayerButtons::Jump}, {Key::MouseLeft, PlayerButtons::Fire}, {Key::MouseRight, PlayerButtons::Aim},
    {Key::R, PlayerButtons::Reload},   {Key::Q, PlayerButtons::SwitchWeapon}, {Key::E, PlayerButtons::Boost},
};

}

void DesktopInputReader::Tick() {
    _moveKeys.Update(IsDown(Key::W) || IsDown(Key::Up), IsDown(Key::S) || IsDown(Key::Down),
                     IsDown(Key::A) || IsDown(Key::Left), IsDown(Key::D) || IsDown(Key::Right));

    // A click on a screen's button must not become a shot when play resumes.
    if (IsDown(Key::MouseLeft) && !_devices.IsCursorLocked()) _buttons.SuppressButtons(PlayerButtons::Fire);
    PlayerButtons down = PlayerButtons::None;
    for (const auto& [key, button] : BINDINGS) {
        if (IsDown(key)) down |= button;
    }
    // Must follow the suppression above: a click made with a free cursor is then masked here, adds
    // no press, and stays masked until the button is let go.
    _buttons.Update(down);

    // Movement adds up over ticks until it is taken, so none is lost if nobody reads in between.
    _mouseDelta += _devices.MouseDelta();
    // A still wheel leaves an earlier scroll waiting. Scrolls do not add up: two ticks upward give
    // one step, and the last direction wins.
    if (_devices.Wheel() != 0) _weaponScroll = DesktopKeyRules::ScrollDirection(_devices.Wheel());
    if (_devices.WasPressed(Key::Escape)) _isMenuToggled = true;
}

Vec2 DesktopInputReader::ConsumeMouseDelta() {
    return std::exchange(_mouseDelta, Vec2(0));
}

int DesktopInputReader::ConsumeWeaponScroll() {
    return std::exchange(_weaponScroll, DesktopKeyRules::NO_SCROLL);
}

bool DesktopInputReader::ConsumeMenuToggle() {
    return std::exchange(_isMenuToggled, false);
}

// Leaves the menu toggle alone, so that Escape still gets through while the gate is blocked.
void DesktopInputReader::Drain() {
    ConsumePressed();
    ConsumeWeaponScroll();
    ConsumeMouseDelta();
}

void DesktopInputReader::ReleaseAll() {
    // Masks the buttons seen down at the last Tick; each acts again after it has been let go.
    _buttons.Suppress();
    _moveKeys.Suppress();
    Drain();
}

// A tap that begins and ends inside one slow frame still counts.
bool DesktopInputReader::IsDown(Key key) const {
    return _devices.IsHeld(key) || _devices.WasPressed(key);
}

}
