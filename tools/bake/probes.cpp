/*
 * Lays a regular grid of points over the play bounds and stores the encoded light at each. A point
 * first looks for a place outside opaque solids and sums direct and gathered light there; if it
 * finds none, it takes the daylight's ambient colour.
 */
#include "lightmap.h"
#include "parallel.h"

namespace Bake {
namespace {

constexpr float SPACING = 2;
constexpr float LOWEST_PROBE = 1.3f;  // above the bounds' floor; about where a held weapon or a bot's face is
constexpr int RAYS = 32;

// A probe inside a wall would darken whatever walks past it, so it measures at the nearest free spot instead.
std::optional<Vec3> FreeSpotNear(Vec3 position, const Bounds& bounds, const SolidGrid& grid) {
    for (float distance : {0.0f, SPACING / 2, SPACING}) {
        for (Vec3 direction : {Vec3(1, 0, 0), Vec3(-1, 0, 0), Vec3(0, 0, 1), Vec3(0, 0, -1), -UP, UP}) {
            // The clamp matters even at distance zero: in a play area lower than LOWEST_PROBE the
            // grid starts above the top.
            const Vec3 spot = glm::clamp(position + direction * distance, bounds.min, bounds.max);
            if (!grid.Containing(spot)) return spot;
        }
    }
    return std::nullopt;
}

}

Engine::MapProbeGrid BakeProbes(const MapSource& source, const Illumination& illumination,
                                const std::vector<Vec3>& surfaceLight) {
    const Bounds bounds = source.PlayBounds();
    const Vec3 origin = bounds.min + Vec3(SPACING / 2, LOWEST_PROBE, SPACING / 2);
    // For 20 m along x the first probe is at 1 m; (20 - 1) / 2 is cut to 9, plus 1 makes 10
    // probes, the last at 19 m.
    const glm::ivec3 counts = glm::max(glm::ivec3((bounds.max - origin) / SPACING) + 1, 1);
    Engine::MapProbeGrid probes{origin, SPACING, {counts.x, counts.y, counts.z}, {}};
    probes.probes.resize(static_cast<std::size_t>(counts.x) * counts.y * counts.z);

    const SolidGrid grid(source.scenery);
    ParallelFor(probes.probes.size(), [&](std::size_t i) {
        // x runs fastest, then y, then z: with counts of 10 in x and 4 in y, i = 57 is cell (7, 1,
        // 1).
        const Vec3 cell(i % counts.x, i / counts.x % counts.y, i / counts.x / counts.y);
        Vec3 light = source.daylight.ambient;
        if (const auto spot = FreeSpotNear(origin + cell * SPACING, bounds, grid)) {
            const LightSample sample{*spot, Vec3(0), static_cast<std::uint32_t>(i)};
            light = illumination.Direct(sample) + illumination.Gathered(sample, RAYS, surfaceLight);
        }
        probes.probes[i] = EncodeLight(light);
    });
    return probes;
}

}
