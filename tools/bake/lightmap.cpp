/*
 * Works out the light of every texel of the atlas and stores it in the map, then hands the result
 * on to the probes. The constructor ties texels to points on their surfaces, moves those points
 * out of solids and notes which neighbours see one another; the later steps rely on these notes.
 * BakeLight then computes direct light, gathers bounced light twice, smooths it and fills the
 * buried texels. Compute runs in parallel and writes one element per call, while Smooth and Fill
 * run on one thread because they write to neighbours.
 */
#include "lightmap.h"

#include "parallel.h"

namespace Bake {
namespace {

constexpr float LIFT = 0.012f;  // metres between a surface and the start of its rays
constexpr int FIRST_BOUNCE_RAYS = 6;
constexpr int FINAL_RAYS = 40;
constexpr int SMOOTHING_PASSES = 4;
constexpr int FILLING_PASSES = 3;

struct Texel {
    LightSample sample;
    const Chart* chart = nullptr;
    float distance = std::numeric_limits<float>::max();  // from its centre to the nearest surface of its chart
    bool isLit = false;                                  // not when it is off its chart's surfaces or buried
    bool seesRight = false;                              // no wall stands between it and that neighbour
    bool seesDown = false;
};

// A texel just under a wall shows beside it, by filtering, so it takes the light from there rather than darkness.
bool StepOutOfSolids(Vec3& position, Vec3 normal, float reach, const SolidGrid& grid) {
    // Leaving one solid can lead into the one beside it, so the search starts again from the new
    // position.
    constexpr int MOST_STEPS = 3;
    for (int step = 0; step < MOST_STEPS; ++step) {
        const Solid* solid = grid.Containing(position);
        if (!solid) return true;
        const Plane* exit = nullptr;
        for (const Face& side : solid->faces) {
            // A face turned more than 120 degrees from the surface's normal is no way out, as it
            // would push the point behind its own surface.
            if (glm::dot(side.plane.normal, normal) < -0.5f) continue;
            // Heights are negative inside a solid, so the greatest one belongs to the nearest
            // face.
            if (!exit || side.plane.HeightOf(position) > exit->HeightOf(position)) exit = &side.plane;
        }
        if (!exit || -exit->HeightOf(position) > reach) return false;
        // From a depth of 0.05 the point moves 0.012 + 0.05 = 0.062 metres and ends LIFT outside
        // the face.
        position += exit->normal * (LIFT - exit->HeightOf(position));
    }
    return false;
}

class Lightmap {
public:
    Lightmap(const Atlas& atlas, const MapSource& source, const Illumination& illumination)
        : _width(atlas.width), _texels(static_cast<std::size_t>(atlas.width) * atlas.height) {
        for (const Chart& chart : atlas.charts) {
            for (const Surface* surface : chart.surfaces) {
                for (const Polygon& piece : surface->pieces) Cover(chart, *surface->face, piece);
            }
        }
        const SolidGrid grid(source.scenery);
        ParallelFor(_texels.size(), [&](std::size_t i) {
            Texel& texel = _texels[i];
            // The seed depends on the index alone, not on the thread or the order of work.
            texel.sample.seed = static_cast<std::uint32_t>(i);
            texel.isLit = texel.chart && !IsEmissive(i) &&
                          StepOutOfSolids(texel.sample.position, texel.sample.normal, texel.chart->texelSize, grid);
        });
        // This is a pass of its own because it reads the neighbours' positions and isLit, which
        // the pass above must have settled for all texels.
        ParallelFor(_texels.size(), [&](std::size_t i) {
            const auto sees = [&](std::size_t other) {
                return ShareChart(i, other) && _texels[i].isLit && _texels[other].isLit &&
                       illumination.IsClear(_texels[i].sample.position, _texels[other].sample.position);
            };
            _texels[i].seesRight = sees(i + 1);
            _texels[i].seesDown = sees(i + _width);
        });
    }

    // An infinite texel size marks an emissive chart. Its texels are never lit, so they stay black
    // until BakeLight swaps in a fixed value.
    bool IsEmissive(std::size_t i) const { return _texels[i].chart && std::isinf(_texels[i].chart->texelSize); }

    std::vector<Vec3> Compute(const std::function<Vec3(const LightSample&)>& lightAt) const {
        std::vector<Vec3> light(_texels.size(), Vec3(0));
        ParallelFor(_texels.size(), [&](std::size_t i) {
            if (_texels[i].isLit) light[i] = lightAt(_texels[i].sample);
        });
        return light;
    }

    // Blurs along the rows and then the columns, but never through a wall. A share of 1/3 blurs the most.
    void Smooth(std::vector<Vec3>& light, float share) const {
        for (const auto& [stride, sees] : {std::pair{std::size_t{1}, &Texel::seesRight}, {_width, &Texel::seesDown}}) {
            // Flows are measured on a copy, or light moved into one texel would be carried on
            // along the whole row in a single pass.
            const std::vector<Vec3> before = light;
            for (std::size_t i = 0; i < _texels.size(); ++i) {
                if (!(_texels[i].*sees)) continue;
                // What one texel gains the other loses, so the sum stays. With 0.9 beside 0.3 and
                // a share of 0.2 the flow is -0.12, which gives 0.78 and 0.42.
                const Vec3 flow = (before[i + stride] - before[i]) * share;
                light[i] += flow;
                light[i + stride] -= flow;
            }
        }
    }

    // Gives buried texels the light of their neighbours.
    void Fill(std::vector<Vec3>& light) const {
        std::vector<bool> isKnown;
        for (const Texel& texel : _texels) isKnown.push_back(texel.isLit);
        for (int pass = 0; pass < FILLING_PASSES; ++pass) {
            // Only texels known before the pass give light, so each pass reaches one texel
            // further, whatever the order of the loop.
            const std::vector<bool> wasKnown = isKnown;
            for (std::size_t i = 0; i < _texels.size(); ++i) {
                if (wasKnown[i]) continue;
                // Below zero these unsigned indices wrap to huge values, which ShareChart turns
                // down by its range check.
                for (std::size_t other : {i - 1, i + 1, i - _width, i + _width}) {
                    if (!ShareChart(i, other) || !wasKnown[other]) continue;
                    // The first known neighbour sets the light and further ones can only lower it,
                    // channel by channel, so the darker side wins.
                    light[i] = isKnown[i] ? glm::min(light[i], light[other]) : light[other];
                    isKnown[i] = true;
                }
            }
        }
    }

private:
    // The range check must come first, since callers pass indices beyond the ends.
    bool ShareChart(std::size_t i, std::size_t other) const {
        return other < _texels.size() && _texels[i].chart && _texels[i].chart == _texels[other].chart;
    }

    // Every texel that filtering can reach from the piece stands for the nearest point on it.
    void Cover(const Chart& chart, const Face& face, const Polygon& piece) {
        // The range starts inside out and grows with the points, held within the chart. Points
        // from 2.3 to 5.6 give texels 2 to 6.
        glm::ivec2 first = chart.origin + chart.size - 1;
        glm::ivec2 last = chart.origin;
        for (Vec3 point : piece) {
            first = glm::min(first, glm::max(glm::ivec2(glm::floor(chart.TexelAt(point))), chart.origin));
            last = glm::max(last, glm::min(glm::ivec2(glm::ceil(chart.TexelAt(point))), chart.origin + chart.size - 1));
        }
        const Vec3 center = Center(piece);
        for (int y = first.y; y <= last.y; ++y) {
            for (int x = first.x; x <= last.x; ++x) {
                const Vec3 exact = chart.PointAt({x, y});
                const Vec3 nearest = NearestPoint(piece, face.plane.normal, exact);
                Texel& texel = _texels[y * _width + x];
                if (glm::distance(exact, nearest) >= texel.distance) continue;
                // Moves the point LIFT towards the centre, or right onto it when it is nearer than
                // that. The maximum also keeps the division from zero.
                const Vec3 inward = (center - nearest) * (LIFT / std::max(LIFT, glm::distance(center, nearest)));
                texel.sample = {nearest + inward + face.plane.normal * LIFT, face.NormalAt(nearest)};
                texel.chart = &chart;
                texel.distance = glm::distance(exact, nearest);
            }
        }
    }

    std::size_t _width;
    std::vector<Texel> _texels;
};

}

void BakeLight(const Atlas& atlas, const MapSource& source, const std::vector<Picture>& textures,
               Engine::MapData& map) {
    map.lightmap = {atlas.width, atlas.height, {}};
    const Illumination illumination(source, map, textures);
    const Lightmap lightmap(atlas, source, illumination);

    std::vector<Vec3> direct = lightmap.Compute([&](const LightSample& sample) { return illumination.Direct(sample); });
    lightmap.Smooth(direct, 0.2f);

    std::vector<Vec3> light = direct;
    for (int rays : {FIRST_BOUNCE_RAYS, FINAL_RAYS}) {
        // Compute returns a new vector, so the rays read the whole of the previous round's light.
        // The second round thus gathers direct light together with the first bounce.
        light = lightmap.Compute([&](const LightSample& sample) { return illumination.Gathered(sample, rays, light); });
        // Only the gathered light is smoothed here. Direct light is added afterwards, so its
        // shadows keep their sharper edges.
        for (int pass = 0; pass < SMOOTHING_PASSES; ++pass) lightmap.Smooth(light, 0.3f);
        for (std::size_t i = 0; i < light.size(); ++i) light[i] += direct[i];
        lightmap.Fill(light);
    }

    const Engine::MapTexel unlit = ToTexel(Vec3(1 / Engine::MAP_LIGHT_RANGE));
    for (std::size_t i = 0; i < light.size(); ++i) {
        map.lightmap.texels.push_back(lightmap.IsEmissive(i) ? unlit : EncodeLight(light[i]));
    }
    map.probeGrid = BakeProbes(source, illumination, light);
}

}
