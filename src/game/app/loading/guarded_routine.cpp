/*
 * Awaits a routine inside a try block; with an empty callback, a std::exception ends it quietly.
 */
#include "game/app/loading/guarded_routine.h"

namespace Orvandel::Loading::GuardedRoutine {

Engine::Routine Wrap(Engine::Routine routine, std::function<void(const std::exception&)> onError) {
    try {
        co_await std::move(routine);
    } catch (const std::exception& exception) {
        if (onError) onError(exception);
    }
}

}
