/*
 * Draws pictures of a baked map on the processor: a view from an eye point and a plan from above.
 * Both hand Render a function that gives the color for a point of the picture, and Render calls it
 * from many threads. A shared Painter finds the visible surface by ray and reads its texture and
 * lightmap. Rays that hit nothing become sky in a view and the cut color in a plan.
 */
#include "views.h"

#include "parallel.h"
#include "tracer.h"

#include <stb/stb_perlin.h>

namespace Bake {
namespace {

using Engine::MapAtmosphere;
using Engine::MapData;

constexpr float VERTICAL_FIELD_OF_VIEW = 62;
constexpr int SAMPLES_PER_SIDE = 2;
const Vec3 CUT_COLOR{0.09f, 0.11f, 0.15f};
constexpr float PLAN_MARGIN = 1.06f;
constexpr float PLAN_LIGHT_SHARE = 0.6f;  // the rest is even light, so that dark corners can be read

// Holds references to the map and textures, which must outlive it. Its methods are const because
// one painter serves all the threads of Render.
class Painter {
public:
    Painter(const MapData& map, const std::vector<Picture>& textures)
        : _map(map),
          _textures(textures),
          _lightmap{map.lightmap.width, map.lightmap.height, map.lightmap.texels},
          _tracer(map, textures, [](std::uint32_t) { return true; }) {}

    // Back faces are passed through, as the game culls them.
    std::optional<Hit> Look(Vec3 origin, Vec3 direction) const {
        for (float passed = 0; auto hit = _tracer.Cast(origin + direction * passed, direction);) {
            // Cast measures from the moved origin, so the part already passed is added back. After
            // a back face at 3, a face at 5 is still reported at 5.
            hit->distance += passed;
            if (!hit->isBackFace) return hit;
            // The small step beyond the face keeps the next ray from hitting it again.
            passed = hit->distance + TOUCH_DISTANCE;
        }
        return std::nullopt;
    }

    Vec3 Paint(const Hit& hit) const {
        return Vec3(_textures[hit.material].Sample(hit.uv)) * _map.materials[hit.material].tint;
    }

    Vec3 Light(const Hit& hit) const { return Vec3(_lightmap.Sample(hit.lightmapUv)) * Engine::MAP_LIGHT_RANGE; }

private:
    const MapData& _map;
    const std::vector<Picture>& _textures;
    Picture _lightmap;
    Tracer _tracer;
};

Vec3 SkyColor(const MapAtmosphere& air, Vec3 direction) {
    const float height = std::max(direction.y, 0.0f);
    const Vec3 clear = glm::mix(air.zenithColor, air.horizonColor, std::pow(1 - height, 3.0f));
    // Spreads the noise over a flat layer overhead. The 0.15 avoids a division by zero at the
    // horizon.
    const Vec3 onClouds = direction / (height + 0.15f);
    const float noise = 0.5f + 0.6f * stb_perlin_fbm_noise3(onClouds.x, 0.5f, onClouds.z, 2, 0.5f, 5);
    const float cloud =
        glm::smoothstep(0.0f, 0.4f, noise + air.cloudCover - 0.9f) * glm::smoothstep(0.0f, 0.2f, height);
    // Negative values are cut off because the powers below need a base of at least 0. The low
    // power gives a wide glow, the high one a small disc.
    const float nearSun = std::max(0.0f, glm::dot(direction, air.directionToSun));
    const float glow = 0.3f * std::pow(nearSun, 12.0f) + std::pow(nearSun, 1500.0f);
    // At the horizon only fog shows; from a height of 0.1 upwards the sky is unveiled.
    return glm::mix(air.fogColor, glm::mix(clear, air.cloudColor, cloud) + air.sunColor * glow,
                    std::min(10 * height, 1.0f));
}

// The painter is given -1..1 on both axes, with y up.
Picture Render(glm::ivec2 size, const std::function<Vec3(Vec2)>& colorAt) {
    Picture picture{size.x, size.y, std::vector<Engine::MapTexel>(static_cast<std::size_t>(size.x) * size.y)};
    ParallelFor(picture.texels.size(), [&](std::size_t i) {
        constexpr int SAMPLES = SAMPLES_PER_SIDE * SAMPLES_PER_SIDE;
        Vec3 sum(0);
        for (int sample = 0; sample < SAMPLES; ++sample) {
            const Vec2 within =
                (Vec2(sample % SAMPLES_PER_SIDE, sample / SAMPLES_PER_SIDE) + 0.5f) / float{SAMPLES_PER_SIDE};
            const Vec2 share = (Vec2(i % size.x, i / size.x) + within) / Vec2(size);
            // Each sample is capped before averaging, so one very bright sample cannot outweigh
            // its pixel: 5, 0, 0 and 0 give 0.25, not 1.25.
            sum += glm::min(colorAt({2 * share.x - 1, 1 - 2 * share.y}), 1.0f);
        }
        picture.texels[i] = ToTexel(sum / float{SAMPLES});
    });
    return picture;
}

}

Picture RenderView(const MapData& map, const std::vector<Picture>& textures, const View& view, glm::ivec2 size) {
    const Painter painter(map, textures);
    const MapAtmosphere& air = map.atmosphere;
    const Quat rotation = Engine::Euler(view.pitch, view.yaw, 0);
    // The height sets the angle and the width follows: 1600 by 900 gives about 1.07 and 0.60.
    const Vec2 spread = Vec2(size) * (std::tan(glm::radians(VERTICAL_FIELD_OF_VIEW / 2)) / static_cast<float>(size.y));
    return Render(size, [&](Vec2 at) {
        const Vec3 direction = rotation * glm::normalize(Vec3(at * spread, 1));
        const auto hit = painter.Look(view.eye, direction);
        if (!hit) return SkyColor(air, direction);
        return glm::mix(air.fogColor, painter.Paint(*hit) * painter.Light(*hit),
                        std::exp(-air.fogDensity * hit->distance));
    });
}

Picture RenderMinimap(const MapData& map, const std::vector<Picture>& textures, const MapSource& source, int side) {
    const Painter painter(map, textures);
    const SolidGrid grid(source.scenery);
    const Vec3 center = (map.boundsMin + map.boundsMax) / 2.0f;
    const Vec3 extent = map.boundsMax - center;
    // The larger half extent serves both axes, so the plan is not stretched: halves of 40 and 25
    // give 42.4.
    const float reach = std::max(extent.x, extent.z) * PLAN_MARGIN;
    return Render({side, side}, [&](Vec2 at) {
        const Vec3 origin(center.x + at.x * reach, source.minimapHeight, center.z + at.y * reach);
        // A start inside a solid means that the cut goes through it, so no ray is cast.
        const auto hit = grid.Containing(origin) ? std::nullopt : painter.Look(origin, -UP);
        return hit ? painter.Paint(*hit) * glm::mix(Vec3(1.1f), painter.Light(*hit), PLAN_LIGHT_SHARE) : CUT_COLOR;
    });
}

}
