/*
 * Steps the world in equal frames: 0.5 seconds at 60 gives 30 steps of 1/60.
 */
#pragma once

#include "engine/scene/world.h"

namespace Testing {

inline void RunFor(Engine::World& world, double seconds, double frameRate = 60) {
    for (int frames = Engine::RoundToInt(seconds * frameRate); frames > 0; --frames) world.Step(1 / frameRate);
}

}
