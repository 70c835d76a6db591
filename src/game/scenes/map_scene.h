#pragma once

#include <string>

#include "engine/scene/world.h"

namespace Orvandel {

// A match on the baked map maps/<name>.map.
Engine::SceneRecipe MapScene(Engine::World& world, const std::string& name);

}
