#pragma once

#include <functional>

#include "engine/core/routine.h"

namespace Orvandel::Loading::GuardedRoutine {

// Steps `routine` to its end. An exception ends it too, and goes to `onError` instead of escaping.
Engine::Routine Wrap(Engine::Routine routine, std::function<void(const std::exception&)> onError);

}
