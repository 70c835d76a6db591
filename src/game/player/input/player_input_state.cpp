/*
 * Holds the view angles, the waiting presses and the jump buffer, and builds the player's frame
 * from them.
 */
#include "game/player/input/player_input_state.h"

#include <algorithm>

namespace Orvandel::Games::Player::Input {

JumpHold JumpHold::Next(bool held, bool autoJump, float deltaTime) const {
    // A new press fills the buffer, and with auto jump a hold refills it on every call. Otherwise
    // a held key lets it run down to zero and must be let go before it counts again.
    if (held && (autoJump || !_wasHeld)) return {true, BUFFER_SECONDS};
    return {held, std::max(_secondsLeft - deltaTime, 0.0f)};
}

float PlayerInputState::ClampPitch(float pitch) {
    return std::clamp(pitch, MIN_PITCH, MAX_PITCH);
}

void PlayerInputState::SetLook(float yaw, float pitch) {
    _yaw = yaw;
    _pitch = ClampPitch(pitch);
}

void PlayerInputState::Rotate(float yawDegrees, float pitchDegrees) {
    // The clamp drops any excess pitch, so turning back from a limit takes effect at once.
    SetLook(_yaw + yawDegrees, _pitch + pitchDegrees);
}

bool PlayerInputState::ConsumePressed(PlayerButtons button) {
    if (!HasAll(_pending, button)) return false;
    _pending &= ~button;
    return true;
}

PlayerInputFrame PlayerInputState::TakeFrame(Engine::Vec2 move, PlayerButtons held, bool autoJump, float deltaTime) {
    const bool wasJumpPressed = ConsumePressed(PlayerButtons::Jump);
    // A tap already released still counts as held for this one frame.
    _jumpHold = _jumpHold.Next(wasJumpPressed || HasAll(held, PlayerButtons::Jump), autoJump, deltaTime);
    const PlayerButtons jump = _jumpHold.WantsJump() ? PlayerButtons::Jump : PlayerButtons::None;
    // The held jump bit is removed, so that the buffer alone decides whether the frame asks for a
    // jump.
    return {move, _yaw, _pitch, jump | (held & ~PlayerButtons::Jump)};
}

void PlayerInputState::Reset() {
    _pending = PlayerButtons::None;
    _jumpHold = {};
}

}
