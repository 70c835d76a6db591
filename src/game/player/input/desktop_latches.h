#pragma once

#include "game/player/input/player_input_frame.h"

// A suppressed key reads as released until it has been let go, so that what was held in a menu does not act in play.
namespace Orvandel::Games::Player::Input {

namespace DesktopKeyRules {

inline constexpr int NO_SCROLL = 0;
inline constexpr int SCROLL_UP = 1;
inline constexpr int SCROLL_DOWN = -1;

float Axis(bool positive, bool negative);
// A diagonal is no faster than a straight run.
Engine::Vec2 Move(bool up, bool down, bool left, bool right);
int ScrollDirection(float scrollY);

}

class DesktopButtonLatch {
public:
    PlayerButtons Held() const { return _held; }
    void Update(PlayerButtons down);
    PlayerButtons ConsumePressed();
    void Suppress();
    void SuppressButtons(PlayerButtons buttons);

private:
    PlayerButtons _down = PlayerButtons::None;
    PlayerButtons _suppressed = PlayerButtons::None;
    PlayerButtons _pending = PlayerButtons::None;
    PlayerButtons _held = PlayerButtons::None;
};

class DesktopMoveLatch {
public:
    Engine::Vec2 Move() const { return _move; }
    void Update(bool up, bool down, bool left, bool right);
    void Suppress();

private:
    enum Directions : unsigned { None = 0, Up = 1, Down = 2, Left = 4, Right = 8 };

    unsigned _down = None;
    unsigned _suppressed = None;
    Engine::Vec2 _move{0};
};

}
