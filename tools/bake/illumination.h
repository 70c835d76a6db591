#pragma once

#include "map_source.h"
#include "tracer.h"

namespace Bake {

struct LightSample {
    Vec3 position{0};
    Vec3 normal{0};          // zero for a point in the air, which takes light from all sides
    std::uint32_t seed = 0;  // decides its rays, so that a bake is the same on any number of cores
};

// Works out the light that arrives at a point. All light here is linear.
class Illumination {
public:
    Illumination(const MapSource& source, const Engine::MapData& map, const std::vector<Picture>& textures);

    // From the sun and the lamps, with soft shadows.
    Vec3 Direct(const LightSample& sample) const;
    // From the sky, the ambient light and the surfaces around, whose light is given texel by texel.
    Vec3 Gathered(const LightSample& sample, int rays, const std::vector<Vec3>& surfaceLight) const;
    bool IsClear(Vec3 from, Vec3 to) const { return _tracer.IsClear(from, to); }

private:
    float Visibility(const LightSample& sample, Vec3 lamp, float radius) const;

    const MapSource& _source;
    const Engine::MapData& _map;
    Tracer _tracer;
    std::vector<Vec3> _reflectance;  // of each material
};

// As the lightmap and the probes store it.
Engine::MapTexel EncodeLight(Vec3 light);

}
