/*
 * Lays the visible surfaces out as rectangles of one lightmap. Surfaces are taken plane by plane,
 * each becomes a chart, and charts that touch are joined; only then are they sized in texels,
 * sorted by height and packed into ever wider atlases until one fits. The conversions between
 * points and texels rely on the size and origin set in those last steps.
 */
#include "atlas.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Bake {
namespace {

constexpr int LARGEST_SIDE = 2048;
constexpr int SMALL_ATLAS_WIDTH = 512;
constexpr float METRES_PER_COARSER_TEXEL = 5;  // scenery this far outside the bounds has texels of twice the size
constexpr float MOST_WASTE = 1.6f;             // of a joined chart's area, against that of its two halves

Chart MakeChart(std::vector<const Surface*> surfaces, float texelSize) {
    // The bounds start inside out, so the first point sets both. They are measured in the frame of
    // the first surface, so the list must not be empty.
    Chart chart{std::move(surfaces), Vec2(1e9f), Vec2(-1e9f), texelSize};
    for (const Surface* surface : chart.surfaces) {
        for (const Polygon& piece : surface->pieces) {
            for (Vec3 point : piece) {
                chart.min = glm::min(chart.min, chart.Frame().Project(point));
                chart.max = glm::max(chart.max, chart.Frame().Project(point));
            }
        }
    }
    return chart;
}

float TexelSize(const Face& face, const MapSource& source) {
    const float distance = BoundsOf(face.points).DistanceTo(source.PlayBounds());
    // Grows in steps: up to 5 m outside the bounds the factor is 1, and at 12 m it is 1 +
    // floor(2.4) = 3. Steps leave many charts with equal texel sizes, which joining requires.
    return source.materials[face.material].lightTexel * (1 + std::floor(distance / METRES_PER_COARSER_TEXEL));
}

bool TryJoin(Chart& chart, const Chart& other) {
    const auto area = [](Vec2 min, Vec2 max) { return (max.x - min.x) * (max.y - min.y); };
    // Positive along an axis where the rectangles are apart, negative where they overlap.
    const Vec2 gap = glm::max(other.min - chart.max, chart.min - other.max);
    const Vec2 min = glm::min(chart.min, other.min);
    const Vec2 max = glm::max(chart.max, other.max);
    const bool isAlike = chart.texelSize == other.texelSize && !chart.Frame().curvature && !other.Frame().curvature &&
                         glm::distance(chart.Frame().right, other.Frame().right) < 1e-4f;
    // Two unit squares side by side cover 2, within 1.6 * 2 = 3.2, and join. Corner to corner
    // their common rectangle covers 4, so they stay apart.
    if (!isAlike || std::max(gap.x, gap.y) > TOUCH_DISTANCE ||
        area(min, max) > MOST_WASTE * (area(chart.min, chart.max) + area(other.min, other.max))) {
        return false;
    }
    // Appended behind, so the chart keeps its first face and with it the frame of its bounds.
    chart.surfaces.insert(chart.surfaces.end(), other.surfaces.begin(), other.surfaces.end());
    chart.min = min;
    chart.max = max;
    return true;
}

// No two charts in the list can be joined with each other, before or after the call.
void AddAndJoin(std::vector<Chart>& charts, Chart added) {
    for (std::size_t i = 0; i < charts.size();) {
        if (TryJoin(added, charts[i])) {
            charts.erase(charts.begin() + static_cast<std::ptrdiff_t>(i));
            // The grown chart may now touch one that was passed over before, so the search starts
            // again.
            i = 0;
        } else {
            ++i;
        }
    }
    charts.push_back(std::move(added));
}

// Shelves, tallest charts first.
int Pack(std::vector<Chart>& charts, int width) {
    glm::ivec2 cursor(0);
    int height = 0;
    for (Chart& chart : charts) {
        // Reported as endless height, which makes the caller try a wider atlas.
        if (chart.size.x > width) return std::numeric_limits<int>::max();
        // The next shelf starts below everything placed so far.
        if (cursor.x + chart.size.x > width) cursor = {0, height};
        chart.origin = cursor;
        cursor.x += chart.size.x;
        height = std::max(height, cursor.y + chart.size.y);
    }
    return height;
}

}

Vec2 Chart::TexelAt(Vec3 point) const {
    // `min` falls on the first texel's centre and `max` on the last one's, hence size - 1.
    // `PointAt` is the way back: with 5 texels over 2 m, the centres lie 0.5 m apart.
    return Vec2(origin) + (Frame().Project(point) - min) / (max - min) * Vec2(size - 1);
}

Vec3 Chart::PointAt(glm::ivec2 texel) const {
    const Vec2 flat = min + (max - min) * Vec2(texel - origin) / Vec2(size - 1);
    return Frame().right * flat.x + Frame().down * flat.y + Frame().plane.normal * Frame().plane.offset;
}

Atlas PackAtlas(const std::vector<Surface>& surfaces, const MapSource& source) {
    Atlas atlas;
    for (const auto& group : GroupByPlane(surfaces)) {
        std::vector<Chart> charts;
        for (std::size_t index : group) {
            // Charts point into `surfaces`, which must outlive the atlas and stay unmoved.
            Chart chart = MakeChart({&surfaces[index]}, TexelSize(*surfaces[index].face, source));
            if (source.materials[chart.Frame().material].baked.surface == Engine::MapSurface::Emissive) {
                // Dividing by infinity gives 0 below, so a glowing surface takes the smallest
                // chart, 2 by 2, and joins only others like it.
                chart.texelSize = std::numeric_limits<float>::infinity();
            }
            AddAndJoin(charts, std::move(chart));
        }
        atlas.charts.insert(atlas.charts.end(), charts.begin(), charts.end());
    }
    for (Chart& chart : atlas.charts) {
        // 3.2 m at 0.5 m per texel needs 7 steps and so 8 texels, about 0.46 m apart. At least 2
        // keeps size - 1 from being zero.
        chart.size = glm::max(glm::ivec2(glm::ceil((chart.max - chart.min) / chart.texelSize)) + 1, 2);
    }
    // Charts of equal height keep their order, so the same map packs the same way.
    std::ranges::stable_sort(atlas.charts, std::greater(), [](const Chart& chart) { return chart.size.y; });

    for (atlas.width = SMALL_ATLAS_WIDTH; atlas.width <= LARGEST_SIDE; atlas.width *= 2) {
        atlas.height = Pack(atlas.charts, atlas.width);
        // Allows 512 by 1024, then 1024 by 2048, then 2048 by 2048.
        if (atlas.height <= std::min(2 * atlas.width, LARGEST_SIDE)) return atlas;
    }
    throw std::runtime_error("the lightmap is full: give the biggest surfaces' materials a greater lightTexel");
}

}
