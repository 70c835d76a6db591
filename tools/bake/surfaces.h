#pragma once

#include "map_source.h"

namespace Bake {

// Metres. The mesh is cut along a grid of this size, so that the game can cull it.
inline constexpr float CHUNK_SIZE = 24;

// What is drawn of a face.
struct Surface {
    const Face* face = nullptr;
    std::vector<Polygon> pieces;
};

// Drops the faces that cannot be seen from the play bounds or are buried in other solids. Where two faces overlap in
// one plane the later is kept, so a road can be laid flush into the ground and nothing flickers.
std::vector<Surface> FindVisibleSurfaces(const MapSource& source);

// Indices of surfaces, grouped by the plane that they lie in.
std::vector<std::vector<std::size_t>> GroupByPlane(const std::vector<Surface>& surfaces);

}
