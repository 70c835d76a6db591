/*
 * Keeps a vertex buffer, an index buffer and the vertex array that ties them together, and draws
 * ranges of the indices as triangles. The constructor records the layout once, so binding the
 * array alone is enough to restore attributes and index buffer for a draw. Vertices and indices
 * are uploaded separately, and an indexed draw needs both in place.
 */
#include "engine/render/gl_mesh.h"

#include <epoxy/gl.h>

#include <bit>
#include <vector>

namespace Engine {
namespace {

// OpenGL takes offsets into a buffer in the guise of pointers.
const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

}

GlMesh::GlMesh(std::initializer_list<VertexAttribute> attributes, std::size_t stride, Usage usage)
    : _usage(usage == Usage::Static ? GL_STATIC_DRAW : GL_STREAM_DRAW) {
    glGenVertexArrays(1, &_array);
    glGenBuffers(1, &_vertices);
    glGenBuffers(1, &_indices);
    glBindVertexArray(_array);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
    GLuint location = 0;
    for (const VertexAttribute& attribute : attributes) {
        const bool isByte = attribute.type == VertexAttribute::Type::Byte;
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, attribute.components, isByte ? GL_UNSIGNED_BYTE : GL_FLOAT, isByte,
                              static_cast<GLsizei>(stride), BufferOffset(attribute.offset));
        ++location;
    }
}

GlMesh::~GlMesh() {
    glDeleteVertexArrays(1, &_array);
    glDeleteBuffers(1, &_vertices);
    glDeleteBuffers(1, &_indices);
}

void GlMesh::SetVertexBytes(std::span<const std::byte> bytes) {
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), _usage);
}

void GlMesh::SetIndices(std::span<const std::uint32_t> indices) {
    // The index buffer binding belongs to the vertex array, so without this the upload would go to
    // the buffer of whichever array was bound last.
    glBindVertexArray(_array);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(),
                 GL_STATIC_DRAW);
    _indexCount = indices.size();
}

void GlMesh::ReserveQuads(std::size_t count) {
    if (count * QUAD_INDICES <= _indexCount) {
        return;
    }
    // Rounding up to a power of two keeps growth rare: a request for 5 quads makes 8, or 48
    // indices, and later requests for up to 8 return early.
    const std::size_t capacity = std::bit_ceil(count);
    std::vector<std::uint32_t> indices;
    indices.reserve(capacity * QUAD_INDICES);
    for (std::uint32_t quad = 0; quad < capacity; ++quad) {
        for (const std::uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u}) {
            // Quad 2 gets 8, 9, 10 and 8, 10, 11, two triangles that share a diagonal.
            indices.push_back(quad * 4 + corner);
        }
    }
    SetIndices(indices);
}

void GlMesh::DrawNothing() const {
    glBindVertexArray(_array);
    glEnable(GL_SCISSOR_TEST);
    // The empty box rejects every fragment. It stays set afterwards, so later users of the scissor
    // test need to set their own.
    glScissor(0, 0, 0, 0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDisable(GL_SCISSOR_TEST);
}

void GlMesh::Draw(std::size_t firstIndex, std::size_t indexCount) const {
    glBindVertexArray(_array);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   BufferOffset(firstIndex * sizeof(std::uint32_t)));
}

}
