/*
 * Turns the polygons of the atlas into the map's vertices, indices and chunks. Pieces are first
 * sorted by material and by cell on the ground plan, and each group then becomes one unbroken run
 * of indices with its own bounds. The pieces only point into the atlas, which must stay unchanged
 * meanwhile.
 */
#include "atlas.h"

#include <array>
#include <map>

namespace Bake {
namespace {

using Engine::MapData;

struct Piece {
    const Polygon* polygon;
    const Face* face;
    const Chart* chart;
};

using ChunkKey = std::array<int, 3>;  // material, then the cell's x and z

// The ordered map makes the chunks come out by material, then by x and z, the same on each run.
std::map<ChunkKey, std::vector<Piece>> SortIntoChunks(const Atlas& atlas, const Bounds& bounds) {
    std::map<ChunkKey, std::vector<Piece>> chunks;
    for (const Chart& chart : atlas.charts) {
        for (const Surface* surface : chart.surfaces) {
            for (const Polygon& polygon : surface->pieces) {
                // All scenery beyond one side of the bounds shares a row of cells.
                const Vec3 center = glm::clamp(Center(polygon), bounds.min - 1.0f, bounds.max + CHUNK_SIZE);
                const glm::ivec3 cell(glm::floor((center - bounds.min) / CHUNK_SIZE));
                chunks[{surface->face->material, cell.x, cell.z}].push_back({&polygon, surface->face, &chart});
            }
        }
    }
    return chunks;
}

bool HasCornerOnAnEdge(const Polygon& polygon) {
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec3 corner = polygon[(i + 1) % polygon.size()];
        // A corner that lies on the straight line between its two neighbours adds no shape. In
        // (0,0), (1,0), (2,0), (2,2) the second corner is one.
        const Vec3 onShortcut = NearestPointOnSegment(polygon[i], polygon[(i + 2) % polygon.size()], corner);
        if (glm::distance(onShortcut, corner) < TOUCH_DISTANCE) return true;
    }
    return false;
}

void AddPiece(const Piece& piece, Vec2 atlasSize, MapData& map) {
    // A fan from a corner would skip those that were added to close cracks; one from the centre keeps them.
    Polygon fan = *piece.polygon;
    // Asked before the centre is inserted, which changes the polygon.
    const bool fromCenter = HasCornerOnAnEdge(fan);
    if (fromCenter) fan.insert(fan.begin(), Center(fan));

    const auto first = static_cast<std::uint32_t>(map.vertices.size());
    for (Vec3 point : fan) {
        // Rounded, so that a corner reached by two ways of arithmetic is the very same corner.
        constexpr float STEPS_PER_METRE = 2048;
        // The scale is a power of two, so the steps of about half a millimetre suit binary
        // fractions. Texture and lightmap coordinates still come from the unrounded point.
        const Vec3 position = glm::round(point * STEPS_PER_METRE) / STEPS_PER_METRE;
        map.vertices.push_back({position, piece.face->UvAt(point), (piece.chart->TexelAt(point) + 0.5f) / atlasSize});
    }
    const auto last = static_cast<std::uint32_t>(map.vertices.size() - 1);
    // Four corners from vertex 10 give 10, 11, 12 and 10, 12, 13. With a centre at 10 the corners
    // are 11 to 14, and the loop leaves a gap between the last and the first.
    for (std::uint32_t corner = first + 1; corner < last; ++corner) {
        map.indices.insert(map.indices.end(), {first, corner, corner + 1});
    }
    // Closes the ring round the centre, in that example with 10, 14, 11.
    if (fromCenter) map.indices.insert(map.indices.end(), {first, last, first + 1});
}

}

void BuildMesh(const Atlas& atlas, const MapSource& source, MapData& map) {
    // Materials keep their order, because the chunks refer to them by index.
    for (const Material& material : source.materials) map.materials.push_back(material.baked);
    for (const auto& [key, pieces] : SortIntoChunks(atlas, source.PlayBounds())) {
        const auto firstIndex = static_cast<std::uint32_t>(map.indices.size());
        Bounds bounds;
        for (const Piece& piece : pieces) {
            AddPiece(piece, Vec2(atlas.width, atlas.height), map);
            for (Vec3 point : *piece.polygon) bounds.Add(point);
        }
        const auto indexCount = static_cast<std::uint32_t>(map.indices.size()) - firstIndex;
        map.chunks.push_back({static_cast<std::uint32_t>(key[0]), firstIndex, indexCount, bounds.min, bounds.max});
    }
}

}
