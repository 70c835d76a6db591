#pragma once

#include "map_source.h"

namespace Bake {

// The Detour tile for the source's colliders. Throws when there is nowhere to walk.
std::vector<std::uint8_t> BuildNavMesh(const MapSource& source);

// Throws at the first marker that cannot be walked to from the player's.
void CheckMarkers(const MapSource& source, const std::vector<std::uint8_t>& navMesh);

}
