#pragma once

#include "game/app/settings/controls_settings_rules.h"

namespace Orvandel::Games::Player {

enum class ButtonEdge { None, Down, Up };

// Turns presses and holds into edges. A tap goes down in one tick and up in the next, so that a weapon sees it.
class HeldButtonEdge {
public:
    bool IsDown() const { return _isDown; }
    ButtonEdge Next(bool pressed, bool held);

private:
    bool _releasePending = false;
    bool _isDown = false;
};

// Holds the trigger once the crosshair has rested on a target, and for a moment after it slips off.
class AutoFireHold {
public:
    static constexpr float ENTER_SECONDS = 0.0625f;
    static constexpr float TAIL_SECONDS = 0.1875f;
    static constexpr int MIN_FRAMES_ON_TARGET = 2;
    static constexpr float NO_TIME = 0;
    static constexpr int NO_FRAMES = 0;

    AutoFireHold() = default;
    AutoFireHold(float secondsOnTarget, int framesOnTarget, float secondsOffTarget, bool isFiring)
        : _secondsOnTarget(secondsOnTarget),
          _framesOnTarget(framesOnTarget),
          _secondsOffTarget(secondsOffTarget),
          _isFiring(isFiring) {}

    bool WantsFire() const { return _isFiring; }
    AutoFireHold Next(bool isOnTarget, bool isAllowed, float deltaTime) const;

private:
    AutoFireHold NextOnTarget(float step, bool hasTimePassed) const;

    float _secondsOnTarget = 0;
    int _framesOnTarget = 0;
    float _secondsOffTarget = 0;
    bool _isFiring = false;
};

namespace AimInputRules {

constexpr ButtonEdge Next(Settings::AimMode mode, bool wasPressed, ButtonEdge holdEdge, bool isAiming) {
    if (mode != Settings::AimMode::Toggle) return holdEdge;
    if (!wasPressed) return ButtonEdge::None;
    return isAiming ? ButtonEdge::Up : ButtonEdge::Down;
}

}

namespace WeaponFeedRules {

constexpr bool IsAutoFireAllowed(bool isEnabled, bool isArmed, bool isGateBlocked, bool isSwapPending) {
    return isEnabled && isArmed && !isGateBlocked && !isSwapPending;
}

constexpr bool IsFireHeld(bool isButtonHeld, bool isAutoFiring) {
    return isButtonHeld || isAutoFiring;
}

constexpr bool IsAimPressIgnored(Settings::AimMode mode, bool isSwapPending) {
    return isSwapPending && mode == Settings::AimMode::Toggle;
}

// A toggled aim has no button to let go of, so these two end it.
constexpr ButtonEdge DropAimOnBlock(ButtonEdge edge, bool hasGateJustBlocked, bool isAiming) {
    return hasGateJustBlocked && edge == ButtonEdge::None && isAiming ? ButtonEdge::Up : edge;
}

constexpr ButtonEdge DropAimOnSwitch(Settings::AimMode mode, bool hasSwitched, bool isAiming) {
    return hasSwitched && mode == Settings::AimMode::Toggle && isAiming ? ButtonEdge::Up : ButtonEdge::None;
}

}

}
