/*
 * Wraps limbs, which are chains of balls with their radius in w, in one smooth mesh. Everything
 * rests on a signed distance that is negative inside the skin. Build first marks each grid node as
 * inside or outside, then lays quads where neighbours differ, and vertices are made on demand and
 * shared between quads. Build moves the shape out, so a builder serves once.
 */
#include <algorithm>
#include <limits>

#include "engine/render/shapes.h"

namespace Engine::Shapes {
namespace {

constexpr float FAR = std::numeric_limits<float>::max();
constexpr float CREASE_PROBE_CELLS = 2.5f;
constexpr float DEEPEST_SHADE = 0.35f;

// Takes the nearest run between successive balls, with the radius changing evenly along it. For
// balls of radius 1 at x = 0 and 3 at x = 4, the point (2, 5, 0) is halfway, where the radius is
// 2, so the distance is 3. A limb needs two balls to have a run.
float DistanceTo(const Limb& limb, Vec3 point) {
    float nearest = FAR;
    for (std::size_t i = 1; i < limb.size(); ++i) {
        const Vec4 run = limb[i] - limb[i - 1];
        // The lower bound avoids 0 / 0 when two balls share a place; the first of them then
        // counts.
        const float along = glm::dot(point - Vec3(limb[i - 1]), Vec3(run)) / std::max(LengthSquared(Vec3(run)), 1e-12f);
        const Vec4 ball = limb[i - 1] + run * Clamp01(along);
        nearest = std::min(nearest, glm::distance(point, Vec3(ball)) - ball.w);
    }
    return nearest;
}

// Surface nets: a vertex in each cell of a grid that the skin passes through, and a quad across each edge that it cuts.
class SkinBuilder {
public:
    SkinBuilder(std::span<const Limb> limbs, float softness, float cell)
        : _limbs(limbs), _softness(softness), _cell(cell) {
        Vec3 max(-FAR);
        for (const Limb& limb : limbs) {
            for (const Vec4 ball : limb) {
                // The margin leaves room for the blend's bulge and for a border of nodes outside
                // the skin.
                _min = glm::min(_min, Vec3(ball) - ball.w - softness - cell);
                max = glm::max(max, Vec3(ball) + ball.w + softness + cell);
            }
        }
        // Rounding down loses a fraction and a row has one node more than cells, hence 2: an
        // extent of 1 with cells of 0.3 gives 3 + 2 = 5 nodes, reaching 1.2.
        _size = Node((max - _min) / cell) + 2;
        _isInside.resize(IndexOf(_size - 1) + 1);
        _vertexOfCell.resize(_isInside.size(), NONE);
    }

    Shape Build() {
        for (int z = 0; z < _size.z; ++z) {
            for (int y = 0; y < _size.y; ++y) SampleRow(y, z);
        }
        // The border is left out because AddQuads looks one node ahead and one cell back.
        for (int z = 1; z < _size.z - 1; ++z) {
            for (int y = 1; y < _size.y - 1; ++y) {
                for (int x = 1; x < _size.x - 1; ++x) AddQuads({x, y, z});
            }
        }
        return std::move(_shape);
    }

private:
    using Node = glm::ivec3;
    static constexpr std::uint32_t NONE = ~0u;

    std::size_t IndexOf(Node node) const { return node.x + _size.x * (node.y + _size.y * node.z); }

    float Distance(Vec3 point) const {
        float nearest = FAR;
        for (const Limb& limb : _limbs) {
            const float distance = DistanceTo(limb, point);
            // Limbs whose distances differ by less than the softness melt together. With a
            // softness of 0.4 and two distances of 0.1, the overlap is 0.4 and lowers the result
            // by 0.16 / 1.6 to 0, so the skin fills the gap. The softness must be above 0.
            const float overlap = std::max(_softness - std::abs(nearest - distance), 0.0f);
            nearest = std::min(nearest, distance) - overlap * overlap / (4 * _softness);
        }
        return nearest;
    }

    // Nodes nearer to a sample than the skin is are on the same side of it.
    void SampleRow(int y, int z) {
        for (int x = 0; x < _size.x;) {
            const float distance = Distance(_min + Vec3(x, y, z) * _cell);
            // At 3.7 cells from the skin, one sample settles 3 nodes. The minimum of 1 keeps the
            // loop moving close to it.
            const int end = std::min(x + std::max(static_cast<int>(std::abs(distance) / _cell), 1), _size.x);
            for (; x < end; ++x) _isInside[IndexOf({x, y, z})] = distance < 0;
        }
    }

    void AddQuads(Node node) {
        const bool isInside = _isInside[IndexOf(node)];
        for (int axis = 0; axis < 3; ++axis) {
            Node along(0), u(0), v(0);
            along[axis] = u[(axis + 1) % 3] = v[(axis + 2) % 3] = 1;
            if (isInside == _isInside[IndexOf(node + along)]) continue;
            // Swapping the sides reverses the winding, so that quads face outwards whichever end
            // of the edge is inside.
            if (!isInside) std::swap(u, v);
            // The four cells around the edge, as two triangles that share a diagonal.
            for (const Node cell : {node, node - u, node - u - v, node, node - u - v, node - v}) {
                _shape.indices.push_back(VertexOf(cell));
            }
        }
    }

    std::uint32_t VertexOf(Node cell) {
        std::uint32_t& index = _vertexOfCell[IndexOf(cell)];
        if (index != NONE) return index;
        index = static_cast<std::uint32_t>(_shape.vertices.size());

        const Vec3 center = _min + (Vec3(cell) + 0.5f) * _cell;
        Vec3 slope(0);
        float distance = 0;
        // Four corners of a tetrahedron give both the slope and, as they cancel out, the distance
        // at the centre.
        for (const Vec3 corner : {Vec3(1, 1, 1), Vec3(1, -1, -1), Vec3(-1, 1, -1), Vec3(-1, -1, 1)}) {
            const float sample = Distance(center + corner * (_cell / 8));
            slope += corner * sample;
            distance += sample / 4;
        }
        const Vec3 normal = Normalized(slope / _cell);
        // One step down the slope brings the vertex from the cell's centre onto the skin.
        const Vec3 position = center - normal * distance;
        const float probe = CREASE_PROBE_CELLS * _cell;
        // Over open skin the probe is as far from the surface as it went, giving 1. In a crease
        // other skin is nearer: half that distance gives a shade of 0.675.
        const float openness = Distance(position + normal * probe) / probe;
        _shape.vertices.push_back({position, normal, Lerp(DEEPEST_SHADE, 1.0f, openness)});
        return index;
    }

    std::span<const Limb> _limbs;
    float _softness;
    float _cell;
    Vec3 _min{FAR};
    Node _size{0};
    std::vector<bool> _isInside;
    std::vector<std::uint32_t> _vertexOfCell;
    Shape _shape;
};

}

Shape Blend(std::span<const Limb> limbs, float softness, float cell) {
    return SkinBuilder(limbs, softness, cell).Build();
}

}
