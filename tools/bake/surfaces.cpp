/*
 * Works out which pieces of the scenery's faces are drawn. A face without a material, or with the
 * whole play area behind it, is skipped; the others are cut along the chunks, trimmed where a
 * later solid shares their plane, and dropped where opaque solids bury them. Cracks are closed
 * last, since that needs the final pieces of all neighbours. The surfaces point to faces in the
 * source, which must outlive them.
 */
#include "surfaces.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace Bake {
namespace {

constexpr float SLIVER_AREA = 1e-5f;
constexpr std::size_t MOST_PIECES_OF_A_BURIED_FACE = 32;

bool FacesBounds(const Face& face, const Bounds& bounds) {
    // The corner of the box farthest along the normal: if even this one is not in front of the
    // face, nothing in the box is.
    const Vec3 foremost = glm::mix(bounds.min, bounds.max, glm::greaterThan(face.plane.normal, Vec3(0)));
    return face.plane.HeightOf(foremost) > TOUCH_DISTANCE;
}

bool IsFlush(const Face& face, const Solid& solid) {
    return std::ranges::any_of(solid.faces, [&](const Face& other) {
        // Compares planes only; whether the two overlap within the plane is left to Subtract.
        return glm::dot(other.plane.normal, face.plane.normal) > 0 && LiesIn(face.points, other.plane);
    });
}

std::vector<Polygon> Subtract(const std::vector<Polygon>& pieces, const Solid& solid) {
    std::vector<Polygon> result;
    for (const Polygon& piece : pieces) {
        std::vector<Polygon> outside;
        Polygon inside = piece;
        for (const Face& side : solid.faces) {
            // Each side cuts off what lies in front of it and hands the rest to the next, so what
            // remains after the last side is inside the solid.
            SplitPolygon halves = Split(inside, side.plane);
            if (Area(halves.front) > SLIVER_AREA) outside.push_back(std::move(halves.front));
            inside = std::move(halves.back);
        }
        if (Area(inside) > SLIVER_AREA) {
            result.insert(result.end(), outside.begin(), outside.end());
        } else {
            // The solid missed the piece, which therefore stays whole instead of falling into the
            // fragments cut above.
            result.push_back(piece);
        }
    }
    return result;
}

std::vector<Polygon> CutAlongChunks(const std::vector<Polygon>& pieces, int axis, const Bounds& playBounds) {
    std::vector<Polygon> result;
    Vec3 normal(0);
    normal[axis] = 1;
    for (Polygon rest : pieces) {
        const Bounds bounds = BoundsOf(rest);
        // A piece up to 12 m long stays whole even if it crosses a cut.
        const bool isLong = bounds.max[axis] - bounds.min[axis] > CHUNK_SIZE / 2;
        for (float cut = playBounds.min[axis] + CHUNK_SIZE; isLong && cut < playBounds.max[axis]; cut += CHUNK_SIZE) {
            SplitPolygon halves = Split(rest, {normal, cut});
            // The cuts rise, so the back half is finished and the front goes on to the next. With
            // play bounds from 0 to 60, a face from 10 to 50 becomes 10 to 24, 24 to 48 and 48 to
            // 50.
            if (!halves.back.empty()) result.push_back(std::move(halves.back));
            rest = std::move(halves.front);
        }
        if (!rest.empty()) result.push_back(std::move(rest));
    }
    return result;
}

// A face that is only partly buried stays whole: cutting it would cost more triangles than it saves pixels.
std::vector<Polygon> VisiblePieces(const Face& face, const Solid& owner, const SolidGrid& grid, const Bounds& bounds) {
    std::vector<Polygon> pieces = CutAlongChunks(CutAlongChunks({face.points}, 0, bounds), 2, bounds);
    std::vector<const Solid*> covers;
    for (const Solid* other : grid.Touching(BoundsOf(face.points))) {
        if (other == &owner || !other->isOpaque) continue;
        if (!IsFlush(face, *other)) {
            covers.push_back(other);
        } else if (other > &owner) {
            // Both solids are in the scenery's vector, so a higher address means listed later.
            // Only the earlier face is cut; if both were, a hole would be left.
            pieces = Subtract(pieces, *other);
        }
    }
    std::erase_if(pieces, [&](const Polygon& piece) {
        // The covers cut a copy, because they only decide whether the piece goes. Several may bury
        // it together.
        std::vector<Polygon> exposed{piece};
        for (const Solid* cover : covers) {
            exposed = Subtract(exposed, *cover);
            // Giving up leaves exposed filled, so the piece is kept.
            if (exposed.size() > MOST_PIECES_OF_A_BURIED_FACE) break;
        }
        return exposed.empty();
    });
    return pieces;
}

// A corner that lies on a neighbour's edge lets single pixels fall between the two, unless the edge has it too.
void AddCornersOnEdges(Polygon& polygon, const std::vector<Vec3>& corners) {
    const Bounds bounds = BoundsOf(polygon);
    for (Vec3 corner : corners) {
        if (!bounds.Touches({corner, corner})) continue;
        const auto isKnown = [&](Vec3 point) { return glm::distance(point, corner) < 4 * TOUCH_DISTANCE; };
        // Skips the polygon's own corners, which are in the list too, and any so close that they
        // would add a tiny edge.
        if (std::ranges::any_of(polygon, isKnown)) continue;
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const Vec3 onEdge = NearestPointOnSegment(polygon[i], polygon[(i + 1) % polygon.size()], corner);
            if (glm::distance(onEdge, corner) < TOUCH_DISTANCE) {
                // Between the two ends of its edge the corner keeps the outline in order. Later
                // corners are tested against the shortened edges.
                polygon.insert(polygon.begin() + static_cast<std::ptrdiff_t>(i) + 1, corner);
                break;
            }
        }
    }
}

void CloseCracks(std::vector<Surface>& surfaces) {
    constexpr float SMALLEST_AREA = 0.5f;  // a crack in a prop shows the prop's own dark inside at worst
    for (const auto& group : GroupByPlane(surfaces)) {
        std::vector<Polygon*> pieces;
        std::vector<Vec3> corners;
        for (std::size_t index : group) {
            if (Area(surfaces[index].face->points) < SMALLEST_AREA) continue;
            for (Polygon& piece : surfaces[index].pieces) {
                pieces.push_back(&piece);
                corners.insert(corners.end(), piece.begin(), piece.end());
            }
        }
        // The pointers stay valid because this adds points within pieces and never adds or removes
        // a piece.
        for (Polygon* piece : pieces) AddCornersOnEdges(*piece, corners);
    }
}

}

std::vector<Surface> FindVisibleSurfaces(const MapSource& source) {
    const SolidGrid grid(source.scenery);
    std::vector<Surface> surfaces;
    for (const Solid& solid : source.scenery) {
        for (const Face& face : solid.faces) {
            if (face.material == NO_MATERIAL || !FacesBounds(face, source.PlayBounds())) continue;
            auto pieces = VisiblePieces(face, solid, grid, source.PlayBounds());
            if (!pieces.empty()) surfaces.push_back({&face, std::move(pieces)});
        }
    }
    CloseCracks(surfaces);
    return surfaces;
}

std::vector<std::vector<std::size_t>> GroupByPlane(const std::vector<Surface>& surfaces) {
    // Odd on purpose: round figures, which maps are full of, must not fall on the border between two keys.
    const auto key = [](float value) { return std::lround(value * 500 + 0.123f); };
    // An offset of 1.5 gives 750.123 and so key 750; one step is 2 mm. Opposite normals get
    // different keys, which keeps the two sides of a panel apart.
    std::map<std::array<long, 4>, std::vector<std::size_t>> byPlane;
    for (std::size_t i = 0; i < surfaces.size(); ++i) {
        const Plane& plane = surfaces[i].face->plane;
        byPlane[{key(plane.normal.x), key(plane.normal.y), key(plane.normal.z), key(plane.offset)}].push_back(i);
    }
    std::vector<std::vector<std::size_t>> groups;
    groups.reserve(byPlane.size());
    for (auto& [plane, group] : byPlane) groups.push_back(std::move(group));
    return groups;
}

}
