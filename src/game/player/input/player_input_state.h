#pragma once

#include "game/player/input/player_input_frame.h"

namespace Orvandel::Games::Player::Input {

// Remembers a jump for a moment, so that a press just before landing is not lost.
class JumpHold {
public:
    static constexpr float BUFFER_SECONDS = 0.15625f;

    JumpHold() = default;

    bool WantsJump() const { return _secondsLeft > 0; }
    [[nodiscard]] JumpHold Next(bool held, bool autoJump, float deltaTime) const;

private:
    JumpHold(bool wasHeld, float secondsLeft) : _wasHeld(wasHeld), _secondsLeft(secondsLeft) {}

    bool _wasHeld = false;
    float _secondsLeft = 0;
};

// The view angles, and the presses that nobody has taken yet.
class PlayerInputState {
public:
    static constexpr float MIN_PITCH = -80;
    static constexpr float MAX_PITCH = 80;

    static float ClampPitch(float pitch);

    float Yaw() const { return _yaw; }
    float Pitch() const { return _pitch; }
    void SetLook(float yaw, float pitch);
    void Rotate(float yawDegrees, float pitchDegrees);

    void Press(PlayerButtons buttons) { _pending |= buttons; }
    bool ConsumePressed(PlayerButtons button);

    PlayerInputFrame TakeFrame(Engine::Vec2 move, PlayerButtons held, bool autoJump, float deltaTime);
    PlayerInputFrame BlockedFrame() const { return {.Yaw = _yaw, .Pitch = _pitch}; }
    void Reset();

private:
    PlayerButtons _pending = PlayerButtons::None;
    JumpHold _jumpHold;
    float _yaw = 0;
    float _pitch = 0;
};

}
