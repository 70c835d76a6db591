/*
 * Runs a coroutine from wait to wait, handing each step down to an awaited inner routine until
 * that one ends.
 */
#include "engine/core/routine.h"

namespace Engine {
namespace {

// Frame times summed in floats fall a hair short of a round wait, which would cost a whole frame.
constexpr double WAIT_TOLERANCE = 1e-6;

}

bool Routine::Step(float deltaTime, float unscaledDeltaTime) {
    if (!_frame || _frame.done()) return false;
    promise_type& promise = _frame.promise();

    if (promise._secondsLeft > 0) {
        promise._secondsLeft -= promise._isRealTime ? unscaledDeltaTime : deltaTime;
        if (promise._secondsLeft > WAIT_TOLERANCE) return true;
        promise._secondsLeft = 0;
    }
    do {
        if (promise._hasInner) {
            try {
                if (promise._inner.Step(deltaTime, unscaledDeltaTime)) return true;
            } catch (...) {
                // Held until the outer routine resumes, where its co_await rethrows it.
                promise._failure = std::current_exception();
            }
            // Move assignment swaps, so the temporary takes the ended frame and destroys it here.
            promise._inner = Routine();
            promise._hasInner = false;
        }
        // If this awaits another routine, the loop starts that one within the same step.
        _frame.resume();
    } while (promise._hasInner);

    if (promise._failure) std::rethrow_exception(std::exchange(promise._failure, nullptr));
    return !_frame.done();
}

}
