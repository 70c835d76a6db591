#pragma once

#include "engine/core/math.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// A baked map, as the baker writes it to `maps/<Scene>.map`. Colours are RGB in display (gamma) space, so that a
// surface is simply texture * tint * light, then mixed with the fog.
namespace Engine {

// Lightmap texels and probes store light / MAP_LIGHT_RANGE, so that a bright spot can lift a texture above its colour.
inline constexpr float MAP_LIGHT_RANGE = 2;

using MapTexel = std::array<std::uint8_t, 4>;  // RGBA; alpha is always 255

enum class MapSurface : std::uint8_t {
    Opaque,
    CutOut,    // texels with alpha below one half are discarded; both sides are in the mesh
    Emissive,  // texture * tint; its lightmap texels hold a light of 1, so it may be drawn as Opaque
    Water,     // opaque and lit, with a drifting texture
};

struct MapMaterial {
    std::string texture;  // asset name, such as "textures/brick"; it repeats
    Vec3 tint{1};
    MapSurface surface = MapSurface::Opaque;
};

struct MapVertex {
    Vec3 position{0};
    Vec2 uv{0};          // v = 0 is the top row of the picture
    Vec2 lightmapUv{0};  // v = 0 is the first row of the texels
};

// A run of triangles with one material, compact enough to be worth culling. Seen from its front a triangle is
// clockwise: cross(b - a, c - a) points at the viewer.
struct MapChunk {
    std::uint32_t material = 0;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    Vec3 boundsMin{0};
    Vec3 boundsMax{0};
};

// To be filtered bilinearly and without mipmaps: its charts lie edge to edge.
struct MapLightmap {
    int width = 0;
    int height = 0;
    std::vector<MapTexel> texels;
};

// The light on things that move.
struct MapProbeGrid {
    Vec3 origin{0};
    float spacing = 1;  // metres
    std::array<int, 3> counts{};
    std::vector<MapTexel> probes;  // x varies fastest, then y, then z

    // The factor for a texture's colour at this place, 0..MAP_LIGHT_RANGE; 1 for an empty grid.
    Vec3 Sample(Vec3 position) const;
};

struct MapAtmosphere {
    Vec3 zenithColor{0};
    Vec3 horizonColor{0};
    Vec3 cloudColor{1};
    float cloudCover = 0;  // 0..1
    Vec3 directionToSun{0, 1, 0};
    Vec3 sunColor{0};  // black when there is no sun
    Vec3 fogColor{0};
    float fogDensity = 0;  // the fog's share of a colour is 1 - exp(-fogDensity * metres)
};

struct MapBox {
    Vec3 center{0};
    Vec3 halfExtents{0};
    Quat rotation{1, 0, 0, 0};
};

// The convex hull of its points, in world space.
struct MapHull {
    std::vector<Vec3> points;
};

// A place that means something to the game. The position is on the ground, except that of a volume, which is its
// centre.
struct MapMarker {
    std::string kind;
    Vec3 position{0};
    float yaw = 0;  // degrees
    Vec3 size{0};   // full extents of a volume; zero for a point
};

// The Detour area of the ground round each tower marker, which can be closed while something stands there.
inline constexpr unsigned char MAP_PLOT_AREA = 1;
inline constexpr float MAP_PLOT_RADIUS = 1.6f;  // metres

struct MapData {
    std::vector<MapMaterial> materials;
    std::vector<MapVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<MapChunk> chunks;  // sorted by material
    MapLightmap lightmap;
    MapProbeGrid probeGrid;
    MapAtmosphere atmosphere;
    Vec3 boundsMin{0};  // the space that can be played in; scenery reaches beyond it
    Vec3 boundsMax{0};
    std::vector<MapBox> boxes;
    std::vector<MapHull> hulls;
    // One Detour tile for dtNavMesh::init, in world coordinates as they are. Every polygon has the flags 1. Ledges that
    // cannot be walked to are islands of it.
    std::vector<std::uint8_t> navMesh;
    std::vector<MapMarker> markers;
    std::map<std::string, std::string, std::less<>> properties;

    std::vector<MapMarker> MarkersOfKind(std::string_view kind) const;
    std::string Property(std::string_view name, std::string_view fallback = {}) const;
};

namespace MapMarkerKind {
inline constexpr std::string_view PLAYER_SPAWN = "playerSpawn";  // exactly one
inline constexpr std::string_view BOT_SPAWN = "botSpawn";
inline constexpr std::string_view TOWER = "tower";
inline constexpr std::string_view AMMO_STATION = "ammoStation";
inline constexpr std::string_view KILL_VOLUME = "killVolume";
}  // namespace MapMarkerKind

// Both throw std::runtime_error, naming the file.
MapData ReadMap(const std::filesystem::path& file);
void WriteMap(const MapData& map, const std::filesystem::path& file);

}  // namespace Engine
