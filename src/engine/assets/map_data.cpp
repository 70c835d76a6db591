/*
 * Answers lookups on a loaded map: blended probe light, and copies of markers and properties.
 */
#include "engine/assets/map_data.h"

#include <algorithm>

namespace Engine {

Vec3 MapProbeGrid::Sample(Vec3 position) const {
    if (probes.empty()) {
        return Vec3(1);
    }
    const glm::ivec3 last(counts[0] - 1, counts[1] - 1, counts[2] - 1);
    // A position outside the grid takes the light of its border. With 4 probes along x, spacing 2
    // and origin 0, x = 5 gives cell 2.5: half of probe 2, half of probe 3.
    const Vec3 cell = glm::clamp((position - origin) / spacing, Vec3(0), Vec3(last));
    const glm::ivec3 first(cell);
    const Vec3 fraction = cell - Vec3(first);

    Vec3 sum(0);
    for (int corner = 0; corner < 8; ++corner) {
        // The bits of the corner pick its side on each axis: 5 is (1, 0, 1).
        const glm::ivec3 offset(corner & 1, (corner >> 1) & 1, corner >> 2);
        // On the last plane first + 1 would leave the grid; its weight there is 0.
        const glm::ivec3 at = glm::min(first + offset, last);
        const Vec3 weight = glm::mix(1.0f - fraction, fraction, Vec3(offset));
        const MapTexel& probe = probes[(at.z * counts[1] + at.y) * counts[0] + at.x];
        sum += Vec3(probe[0], probe[1], probe[2]) * (weight.x * weight.y * weight.z);
    }
    return sum * (MAP_LIGHT_RANGE / 255);
}

std::vector<MapMarker> MapData::MarkersOfKind(std::string_view kind) const {
    std::vector<MapMarker> found;
    std::ranges::copy_if(markers, std::back_inserter(found), [&](const MapMarker& m) { return m.kind == kind; });
    return found;
}

std::string MapData::Property(std::string_view name, std::string_view fallback) const {
    const auto found = properties.find(name);
    return found != properties.end() ? found->second : std::string(fallback);
}

}  // namespace Engine
