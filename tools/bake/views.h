#pragma once

#include "map_source.h"
#include "picture.h"

namespace Bake {

// What the game shows from there, near enough.
Picture RenderView(const Engine::MapData& map, const std::vector<Picture>& textures, const View& view, glm::ivec2 size);

// A square plan with +z at the top, cut at the source's minimap height.
Picture RenderMinimap(const Engine::MapData& map, const std::vector<Picture>& textures, const MapSource& source,
                      int side);

}
