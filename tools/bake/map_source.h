#pragma once

#include "engine/assets/content.h"
#include "engine/assets/map_data.h"
#include "solid.h"

#include <filesystem>
#include <string>

namespace Bake {

enum class TextureAnchor {
    World,   // runs on across neighbouring shapes
    Corner,  // starts at each face's lower left corner
    Fit,     // covers each face once
};

struct Material {
    Engine::MapMaterial baked;
    Vec2 size{1};  // metres that one repeat of the texture covers
    TextureAnchor anchor = TextureAnchor::World;
    float lightTexel = 0;  // metres
    bool castsShadow = true;
};

struct Light {
    Vec3 position{0};
    Vec3 color{0};      // linear; the light at one metre
    float range = 0;    // metres
    float radius = 0;   // metres; a bigger lamp has softer shadows
    Vec3 direction{0};  // zero for a lamp that shines all round
};

// Linear colours.
struct Daylight {
    Vec3 sun{0};
    Vec3 sky{0};
    Vec3 ambient{0};  // reaches everywhere but into corners, so that no room is quite black
};

struct View {
    Vec3 eye{0};
    float yaw = 0;
    float pitch = 0;
};

// A map's YAML with all its prefabs unfolded.
struct MapSource {
    std::vector<Material> materials;
    std::vector<Solid> scenery;
    std::vector<Solid> colliders;
    std::vector<Light> lights;
    std::vector<Engine::ContentNode> markerParts;  // where each of the map's markers was written
    Daylight daylight;
    View tileView;
    float minimapHeight = 0;  // the minimap shows what is below this
    Engine::MapData map;      // what needs no baking: bounds, atmosphere, colliders, markers and properties

    Bounds PlayBounds() const { return {map.boundsMin, map.boundsMax}; }
};

// Throws for a fault in the file, naming the file, the line and the key.
MapSource ReadMapSource(const std::filesystem::path& file);

}
