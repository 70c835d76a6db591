#pragma once

#include "map_source.h"

namespace Bake {

// `assets` is the folder of baked assets, which must already hold the textures. Throws for a map that cannot be played.
Engine::MapData BakeMap(const MapSource& source, const std::filesystem::path& assets);

}
