#pragma once

#include "engine/scene/world.h"

namespace Orvandel {

// The menu. Its root moves to the persistent scene, and so outlives the matches.
Engine::SceneRecipe MenuScene(Engine::World& world);

}
