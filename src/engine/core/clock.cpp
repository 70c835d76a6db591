/*
 * Moves scaled and real time on once per frame, then lets fixed steps catch up until NextFixedStep
 * returns false, which also switches DeltaTime back to the frame's length.
 */
#include "engine/core/clock.h"

#include <algorithm>

namespace Engine {

void Clock::Advance(double realSeconds) {
    const double scaled = std::min(realSeconds * _timeScale, MAX_DELTA_TIME);
    _deltaTime = static_cast<float>(scaled);
    _unscaledDeltaTime = static_cast<float>(realSeconds);
    _now += scaled;
    _unscaledNow += realSeconds;
    ++_frame;
}

bool Clock::NextFixedStep() {
    _isInFixedStep = _fixedNow + FIXED_DELTA_TIME <= _now;
    if (_isInFixedStep) _fixedNow += FIXED_DELTA_TIME;
    return _isInFixedStep;
}

}
