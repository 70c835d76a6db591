#pragma once

#include "game/player/input/player_input_frame.h"

// What the input source reads. Every `Consume...` gives what has gathered since its last call.
namespace Orvandel::Games::Player::Input {

class IPlayerHudInput {
public:
    virtual ~IPlayerHudInput() = default;

    virtual Engine::Vec2 Move() const = 0;
    virtual PlayerButtons Held() const = 0;
    virtual PlayerButtons ConsumePressed() = 0;
    virtual Engine::Vec2 ConsumeLookPixels() = 0;
    // The stick and the buttons read as released until they are touched anew.
    virtual void ReleaseAll() = 0;
};

class IPlayerDesktopInput {
public:
    virtual ~IPlayerDesktopInput() = default;

    virtual Engine::Vec2 Move() const = 0;
    virtual PlayerButtons Held() const = 0;
    virtual PlayerButtons ConsumePressed() = 0;
    virtual Engine::Vec2 ConsumeMouseDelta() = 0;
    // +1 for the next weapon, -1 for the previous one, or 0.
    virtual int ConsumeWeaponScroll() = 0;
    virtual bool ConsumeMenuToggle() = 0;
    // Discards presses, mouse movement and the wheel; keeps held keys and a press of the menu key.
    virtual void Drain() = 0;
    // Drains, and a key that is down reads as released until it is pressed anew.
    virtual void ReleaseAll() = 0;
};

class NullDesktopInput final : public IPlayerDesktopInput {
public:
    Engine::Vec2 Move() const override { return Engine::Vec2(0); }
    PlayerButtons Held() const override { return PlayerButtons::None; }
    PlayerButtons ConsumePressed() override { return PlayerButtons::None; }
    Engine::Vec2 ConsumeMouseDelta() override { return Engine::Vec2(0); }
    int ConsumeWeaponScroll() override { return 0; }
    bool ConsumeMenuToggle() override { return false; }
    void Drain() override {}
    void ReleaseAll() override {}
};

}
