#pragma once

#include "atlas.h"
#include "illumination.h"

namespace Bake {

// Fills the lightmap and the probe grid of a map whose mesh is built.
void BakeLight(const Atlas& atlas, const MapSource& source, const std::vector<Picture>& textures, Engine::MapData& map);

Engine::MapProbeGrid BakeProbes(const MapSource& source, const Illumination& illumination,
                                const std::vector<Vec3>& surfaceLight);

}
