#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace Orvandel {

// The places where bots may appear.
using SpawnPointList = std::vector<Engine::Handle<Engine::Object>>;

}
