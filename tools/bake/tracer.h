#pragma once

#include "picture.h"
#include "polygon.h"

#include <functional>
#include <optional>

struct RTCDeviceTy;
struct RTCSceneTy;

namespace Bake {

struct Hit {
    float distance = 0;
    std::uint32_t material = 0;
    Vec2 uv{0};
    Vec2 lightmapUv{0};
    bool isBackFace = false;
};

// Casts rays at a map's mesh. They pass through the holes of cut-out materials. Safe to use from many threads.
class Tracer {
public:
    using MaterialFilter = std::function<bool(std::uint32_t material)>;

    Tracer(const Engine::MapData& map, const std::vector<Picture>& textures, const MaterialFilter& includes);
    ~Tracer();
    Tracer(const Tracer&) = delete;
    Tracer& operator=(const Tracer&) = delete;

    std::optional<Hit> Cast(Vec3 origin, Vec3 direction, float length = 1000) const;
    bool IsClear(Vec3 from, Vec3 to) const;

private:
    const Engine::MapData& _map;
    const std::vector<Picture>& _textures;
    RTCDeviceTy* _device;
    RTCSceneTy* _scene;
};

}
