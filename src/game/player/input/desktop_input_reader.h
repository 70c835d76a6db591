/*
 * Serves the keyboard and mouse as the desktop half of the player's input. Held buttons and
 * movement can be read repeatedly, while presses, mouse movement, the wheel and the menu key are
 * cleared as they are taken.
 */
#pragma once

#include "engine/input/input.h"
#include "game/player/input/desktop_latches.h"
#include "game/player/input/player_input_devices.h"

namespace Orvandel::Games::Player::Input {

// Polls the keyboard and the mouse once a frame, and keeps what it saw until the input source takes it.
class DesktopInputReader final : public IPlayerDesktopInput, public Engine::ITickable {
public:
    explicit DesktopInputReader(const Engine::Input& devices) : _devices(devices) {}

    void Tick() override;

    Engine::Vec2 Move() const override { return _moveKeys.Move(); }
    PlayerButtons Held() const override { return _buttons.Held(); }
    PlayerButtons ConsumePressed() override { return _buttons.ConsumePressed(); }
    Engine::Vec2 ConsumeMouseDelta() override;
    int ConsumeWeaponScroll() override;
    bool ConsumeMenuToggle() override;
    void Drain() override;
    void ReleaseAll() override;

private:
    bool IsDown(Engine::Key key) const;

    const Engine::Input& _devices;
    DesktopButtonLatch _buttons;
    DesktopMoveLatch _moveKeys;
    Engine::Vec2 _mouseDelta{0};
    // A direction, not a count of notches; it waits here until it is consumed or drained.
    int _weaponScroll = DesktopKeyRules::NO_SCROLL;
    // Survives Drain and ReleaseAll, and is cleared by ConsumeMenuToggle alone.
    bool _isMenuToggled = false;
};

}
