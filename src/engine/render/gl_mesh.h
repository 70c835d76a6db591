#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>

namespace Engine {

struct VertexAttribute {
    // A byte reads as 0..1 in the shader.
    enum class Type { Float, Byte };

    int components = 0;
    std::size_t offset = 0;
    Type type = Type::Float;
};

// Indexed triangles in video memory. The attributes take the locations 0, 1, 2... in the order given.
class GlMesh {
public:
    enum class Usage { Static, EveryFrame };

    GlMesh(std::initializer_list<VertexAttribute> attributes, std::size_t stride, Usage usage = Usage::Static);
    GlMesh(const GlMesh&) = delete;
    GlMesh& operator=(const GlMesh&) = delete;
    ~GlMesh();

    template <class Container>
    void SetVertices(const Container& vertices) {
        SetVertexBytes(std::as_bytes(std::span(vertices)));
    }
    void SetIndices(std::span<const std::uint32_t> indices);
    // Indices for at least this many quads of four vertices each, listed around the quad.
    void ReserveQuads(std::size_t count);

    // Draws the first three vertices to no pixel. Drivers finish compiling a shader only when it is first drawn with.
    void DrawNothing() const;
    void Draw() const { Draw(0, _indexCount); }
    void Draw(std::size_t firstIndex, std::size_t indexCount) const;
    void DrawQuads(std::size_t first, std::size_t count) const { Draw(first * QUAD_INDICES, count * QUAD_INDICES); }

private:
    static constexpr std::size_t QUAD_INDICES = 6;

    void SetVertexBytes(std::span<const std::byte> bytes);

    unsigned _array = 0;
    unsigned _vertices = 0;
    unsigned _indices = 0;
    unsigned _usage = 0;
    std::size_t _indexCount = 0;
};

}
