/*
 * Steps two small state machines: one turns a button's presses and holds into single edges, the
 * other starts and stops automatic fire by time and frames on target.
 */
#include "game/player/feeds/weapon_feed_rules.h"

#include <algorithm>

namespace Orvandel::Games::Player {

ButtonEdge HeldButtonEdge::Next(bool pressed, bool held) {
    // A tap (pressed, not held) gives Down and marks a release, so the next call gives Up even if
    // the button is held again by then.
    if (_isDown && (_releasePending || !held)) {
        _isDown = _releasePending = false;
        return ButtonEdge::Up;
    }
    if (_isDown || !(pressed || held)) return ButtonEdge::None;
    _isDown = true;
    _releasePending = !held;
    return ButtonEdge::Down;
}

AutoFireHold AutoFireHold::Next(bool isOnTarget, bool isAllowed, float deltaTime) const {
    if (!isAllowed) return {};
    const float step = deltaTime > 0 ? deltaTime : NO_TIME;
    if (isOnTarget) return NextOnTarget(step, step > 0);
    const float secondsOffTarget = _secondsOffTarget + step;
    // The tail applies just to a hold that is already firing. With steps of 0.125 s off target,
    // the first keeps firing at 0.125 and the second, at 0.25, passes 0.1875 and resets
    // everything.
    return _isFiring && secondsOffTarget <= TAIL_SECONDS ? AutoFireHold(NO_TIME, NO_FRAMES, secondsOffTarget, true)
                                                         : AutoFireHold();
}

AutoFireHold AutoFireHold::NextOnTarget(float step, bool hasTimePassed) const {
    const float seconds = std::min(_secondsOnTarget + step, ENTER_SECONDS);
    const int frames = std::min(_framesOnTarget + (hasTimePassed ? 1 : 0), MIN_FRAMES_ON_TARGET);
    // Both limits must be met: one long step of 0.5 s fills the time at once but counts as one
    // frame, so fire starts on the second step.
    return {seconds, frames, NO_TIME, _isFiring || (frames >= MIN_FRAMES_ON_TARGET && seconds >= ENTER_SECONDS)};
}

}
