#include "illumination.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Bake {
namespace {

constexpr float TURN = 2 * std::numbers::pi_v<float>;
constexpr float SUN_DISTANCE = 300;
constexpr float SUN_RADIUS = 7;       // far bigger than the real one, to hide the texels in a shadow's edge
constexpr float CORNER_DEPTH = 1.6f;  // metres within which a surface keeps the ambient light off
constexpr float AIR_EXPOSURE = 0.6f;  // how squarely a point in the air faces any light
constexpr float SPILL = 0.12f;        // the share of a directed lamp's light that goes all round
constexpr float FAINTEST_LIGHT = 0.003f;
constexpr float BRIGHTEST_LIGHT = 3.2f;  // brighter light is eased toward this
constexpr float BRIGHTEST_BOUNCE = 2;    // hot spots beside lamps would otherwise show as speckles

// Points of the unit square, spread evenly however many are taken, and shifted by the seed.
Vec2 SpreadPoint(int index, std::uint32_t seed) {
    const Vec2 STRIDE{0.7548777f, 0.5698403f};
    seed = (seed ^ (seed >> 15)) * 0x2c1b3c6du;
    seed = (seed ^ (seed >> 12)) * 0x297a2d39u;
    seed ^= seed >> 15;
    return glm::fract(Vec2(seed & 0xffff, seed >> 16) / 65536.0f + STRIDE * static_cast<float>(index));
}

Vec3 OnDisc(Vec2 point, Vec3 normal) {
    const Vec3 side = glm::normalize(glm::cross(normal, std::abs(normal.y) < 0.9f ? UP : Vec3(1, 0, 0)));
    return (side * std::cos(TURN * point.y) + glm::cross(normal, side) * std::sin(TURN * point.y)) * std::sqrt(point.x);
}

Vec3 GatherDirection(Vec2 point, Vec3 normal) {
    if (normal != Vec3(0)) return OnDisc(point, normal) + normal * std::sqrt(1 - point.x);
    const float height = 2 * point.x - 1;
    return OnDisc({1 - height * height, point.y}, UP) + UP * height;
}

float Exposure(const LightSample& sample, Vec3 toLight) {
    return sample.normal == Vec3(0) ? AIR_EXPOSURE : std::max(0.0f, glm::dot(sample.normal, toLight));
}

}

Illumination::Illumination(const MapSource& source, const Engine::MapData& map, const std::vector<Picture>& textures)
    : _source(source),
      _map(map),
      _tracer(map, textures, [&](std::uint32_t material) { return source.materials[material].castsShadow; }) {
    for (std::size_t i = 0; i < textures.size(); ++i) {
        _reflectance.push_back(ToLinear(textures[i].AverageColor() * map.materials[i].tint));
    }
}

// A few rays settle most points; only those that disagree, in a shadow's edge, get many.
float Illumination::Visibility(const LightSample& sample, Vec3 lamp, float radius) const {
    constexpr int FIRST_RAYS = 4;
    constexpr int MOST_RAYS = 24;
    const Vec3 toLamp = glm::normalize(lamp - sample.position);
    int clear = 0;
    for (int ray = 0; ray < MOST_RAYS; ++ray) {
        if (ray == FIRST_RAYS && (clear == 0 || clear == FIRST_RAYS)) return clear == 0 ? 0 : 1;
        Vec2 point = SpreadPoint(ray, sample.seed);
        if (ray < FIRST_RAYS) point = {1, static_cast<float>(ray) / FIRST_RAYS};  // the rim finds an edge soonest
        clear += _tracer.IsClear(sample.position, lamp + OnDisc(point, toLamp) * radius);
    }
    return static_cast<float>(clear) / MOST_RAYS;
}

Vec3 Illumination::Direct(const LightSample& sample) const {
    Vec3 total(0);
    const auto add = [&](Vec3 light, Vec3 lamp, float radius) {
        if (std::max({light.r, light.g, light.b}) > FAINTEST_LIGHT) total += light * Visibility(sample, lamp, radius);
    };
    const Vec3 toSun = _map.atmosphere.directionToSun;
    add(_source.daylight.sun * Exposure(sample, toSun), sample.position + toSun * SUN_DISTANCE, SUN_RADIUS);

    for (const Light& lamp : _source.lights) {
        const Vec3 offset = lamp.position - sample.position;
        const float distanceSquared = glm::dot(offset, offset);
        const float reach = 1 - distanceSquared / (lamp.range * lamp.range);
        if (reach <= 0 || distanceSquared == 0) continue;
        const Vec3 toLamp = offset / std::sqrt(distanceSquared);
        const float aim = std::max(0.0f, -glm::dot(lamp.direction, toLamp));
        const float beam = lamp.direction == Vec3(0) ? 1 : glm::mix(SPILL, 1.0f, aim);
        add(lamp.color * (Exposure(sample, toLamp) * beam * reach / (1 + distanceSquared)), lamp.position, lamp.radius);
    }
    return total;
}

Vec3 Illumination::Gathered(const LightSample& sample, int rays, const std::vector<Vec3>& surfaceLight) const {
    const glm::ivec2 size(_map.lightmap.width, _map.lightmap.height);
    const Daylight& daylight = _source.daylight;
    Vec3 total(0);
    for (int ray = 0; ray < rays; ++ray) {
        const Vec3 direction = GatherDirection(SpreadPoint(ray, sample.seed), sample.normal);
        const auto hit = _tracer.Cast(sample.position, direction);
        if (!hit) {
            total += daylight.ambient + (direction.y > 0 ? daylight.sky : Vec3(0));
        } else if (!hit->isBackFace) {
            const glm::ivec2 texel = glm::clamp(glm::ivec2(hit->lightmapUv * Vec2(size)), glm::ivec2(0), size - 1);
            total += glm::min(surfaceLight[texel.y * size.x + texel.x], BRIGHTEST_BOUNCE) * _reflectance[hit->material];
            total += daylight.ambient * std::min(1.0f, hit->distance / CORNER_DEPTH);
        }
    }
    return total / static_cast<float>(rays);
}

Engine::MapTexel EncodeLight(Vec3 light) {
    const Vec3 eased = BRIGHTEST_LIGHT * (1.0f - glm::exp(-light / BRIGHTEST_LIGHT));
    return ToTexel(ToDisplay(eased) / Engine::MAP_LIGHT_RANGE);
}

}
