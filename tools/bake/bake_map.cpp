/*
 * Runs the bake's steps in the order they depend on each other, with the markers checked on the
 * navigation mesh before any surface is worked on.
 */
#include "bake_map.h"

#include "lightmap.h"
#include "navigation.h"

namespace Bake {

Engine::MapData BakeMap(const MapSource& source, const std::filesystem::path& assets) {
    Engine::MapData map = source.map;
    map.navMesh = BuildNavMesh(source);
    CheckMarkers(source, map.navMesh);

    const std::vector<Surface> surfaces = FindVisibleSurfaces(source);
    const Atlas atlas = PackAtlas(surfaces, source);
    // Fills in the materials, which must be there before the textures are read and light is baked.
    BuildMesh(atlas, source, map);
    BakeLight(atlas, source, ReadTextures(map, assets), map);
    return map;
}

}
