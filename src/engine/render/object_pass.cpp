/*
 * Draws the active meshes and quads that a view can see, each kind in a pass of its own. Both
 * passes refill `_seen` through `See`, which drops what is out of sight, then sort it by distance
 * and draw entry by entry. Meshes go from near to far, so that near ones can hide what is behind
 * them; quads go from far to near, so that near ones land on top. `Load` uploads a mesh on first
 * use, and its buffers stay until `KeepOnly` drops them.
 */
#include "engine/render/object_pass.h"

#include <epoxy/gl.h>

#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include "engine/assets/map_data.h"

namespace Engine {
namespace {

constexpr std::size_t USUAL_MOST_SEEN = 512;

// The sun, or without one a lamp high over a shoulder.
Vec3 KeyDirection(const MapData* map) {
    // A map whose sun is black counts as having none.
    const bool hasSun = map && map->atmosphere.sunColor != Vec3(0);
    return glm::normalize(hasSun ? map->atmosphere.directionToSun : Vec3(-0.35f, 0.85f, -0.4f));
}

}

ObjectPass::Shader::Shader(const Assets& assets, std::string_view name, std::string_view variant)
    : program(assets, name, variant) {
    // These units match the ones `DrawQuads` binds: the picture on 0, the one it fades to on 1.
    program.SetSampler("uMainTexture", 0);
    program.SetSampler("uSecondTexture", 1);
}

// Uniforms go to whichever program is in use, so `program.Use()` has to come first.
void ObjectPass::Shader::Set(const Mat4& pose, const Material& material, Vec3 lightThere) const {
    glUniformMatrix4fv(model, 1, GL_FALSE, &pose[0].x);
    glUniform3fv(light, 1, &lightThere.x);
    glUniform4f(color, material.color.r, material.color.g, material.color.b, material.color.a);
    glUniform3f(glow, material.glow.r, material.glow.g, material.glow.b);
    glUniform1f(blend, Clamp01(material.blend));
}

ObjectPass::ObjectPass(const Assets& assets, TextureStore& textures)
    : _textures(textures),
      _solid(assets, "model", ""),
      _picture(assets, "picture", ""),
      _twoPictures(assets, "picture", "TWO_PICTURES") {
    _quad.SetVertices(std::array{Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)});
    _quad.ReserveQuads(1);
    _seen.reserve(USUAL_MOST_SEEN);
}

const GlMesh& ObjectPass::Load(const Mesh& mesh) {
    // A new address makes an entry with an empty `source`, which triggers the upload. While
    // `source` is set the upload is skipped, so later changes to the mesh's vertices do not reach
    // the buffers.
    LoadedMesh& loaded = _meshes[&mesh];
    if (!loaded.source) {
        using Vertex = Mesh::Vertex;
        const std::initializer_list<VertexAttribute> attributes = {{3, offsetof(Vertex, position)},
                                                                   {3, offsetof(Vertex, normal)},
                                                                   {3, offsetof(Vertex, color)},
                                                                   {2, offsetof(Vertex, finish)},
                                                                   {4, offsetof(Vertex, grain)}};
        loaded.buffers.emplace(attributes, sizeof(Vertex));
        loaded.buffers->SetVertices(mesh.vertices);
        loaded.buffers->SetIndices(mesh.indices);
        loaded.source = mesh;
    }
    return *loaded.buffers;
}

void ObjectPass::KeepOnly(std::span<const Mesh* const> used) {
    std::erase_if(_meshes, [&](const auto& pair) { return std::ranges::find(used, pair.first) == used.end(); });
}

void ObjectPass::WarmUpMeshes() {
    // Borrows the buffers of a loaded mesh, so without an earlier `Load` nothing is warmed up.
    if (_meshes.empty()) return;
    _solid.program.Use();
    _meshes.begin()->second.buffers->DrawNothing();
}

void ObjectPass::WarmUpQuads() {
    for (const int unit : {0, 1}) _textures.Get(nullptr).Bind(unit, _sampler);
    for (const Shader* shader : {&_picture, &_twoPictures}) {
        shader->program.Use();
        _quad.DrawNothing();
    }
}

void ObjectPass::See(const View& view, const Mat4& pose, const Material& material, const Mesh* mesh) {
    // The first three columns of the pose are the scaled axes, so their lengths are the scale. A
    // zero would leave `DrawMeshes` no inverse for its normal matrix.
    const Vec3 scale(glm::length(pose[0]), glm::length(pose[1]), glm::length(pose[2]));
    if (scale.x * scale.y * scale.z == 0) return;
    const Vec3 center = pose * Vec4(mesh ? mesh->center : Vec3(0), 1);
    // Taking the largest factor keeps the sphere big enough under an uneven scale. A quad uses
    // half its diagonal: 3 by 4 gives 2.5.
    const float radius = mesh ? mesh->radius * std::max({scale.x, scale.y, scale.z}) : glm::length(Vec2(scale)) / 2;
    if (!view.SeesSphere(center, radius)) return;
    // Meshes are drawn from near to far, and a window before all that it hides.
    const float distance = mesh && mesh->isWindow ? -1 : glm::distance(center, view.eye);
    _seen.push_back({distance, _seen.size(), pose, center, &material, mesh});
}

void ObjectPass::DrawMeshes(const View& view) {
    _seen.clear();
    ForEachActive<MeshRenderer>(view.world, view.layers, [&](const MeshRenderer& renderer) {
        if (renderer.mesh) See(view, renderer.GetObject().LocalToWorld(), renderer.material, renderer.mesh);
    });
    std::sort(_seen.begin(), _seen.end());

    _solid.program.Use();
    const Vec3 key = KeyDirection(view.map);
    glUniform3fv(_solid.keyDirection, 1, &key.x);
    for (const Seen& seen : _seen) {
        const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(seen.pose)));
        _solid.Set(seen.pose, *seen.material, view.LightAt(seen.center, seen.material->lighting));
        glUniformMatrix3fv(_solid.normalMatrix, 1, GL_FALSE, &normals[0].x);
        // A mirrored pose has a negative determinant and makes clockwise triangles
        // counter-clockwise, so the front face follows the sign. It is set back to clockwise after
        // the loop.
        glFrontFace(glm::determinant(normals) > 0 ? GL_CW : GL_CCW);
        // Masking the colours leaves the picture as it is where the window is drawn. The mask has
        // to be opened again before the next mesh.
        if (seen.mesh->isWindow) glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        Load(*seen.mesh).Draw();
        if (seen.mesh->isWindow) glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    }
    glFrontFace(GL_CW);
}

void ObjectPass::DrawQuads(const View& view) {
    _seen.clear();
    ForEachActive<QuadRenderer>(view.world, view.layers, [&](const QuadRenderer& renderer) {
        if (renderer.material.color.a <= 0) return;
        const Mat4 sized = ComposeMatrix(Vec3(0), NO_ROTATION, Vec3(renderer.size, 1));
        See(view, renderer.GetObject().LocalToWorld() * sized, renderer.material, nullptr);
    });
    // Reversing the sorted list also turns the ties round: of two quads at the same distance, the
    // newer is drawn last.
    std::sort(_seen.begin(), _seen.end());
    std::reverse(_seen.begin(), _seen.end());

    for (const Seen& seen : _seen) {
        const Material& material = *seen.material;
        // Without a second texture the blend counts as 0. From 1 upwards the second picture is
        // bound alone to unit 0, so the shader for two pictures runs only strictly between: 0.5
        // binds both.
        const float blend = material.secondTexture ? material.blend : 0;
        const bool showsBoth = blend > 0 && blend < 1;
        _textures.Get((blend >= 1 ? material.secondTexture : material.mainTexture).Get()).Bind(0, _sampler);
        if (showsBoth) _textures.Get(material.secondTexture.Get()).Bind(1, _sampler);
        const Shader& shader = showsBoth ? _twoPictures : _picture;
        shader.program.Use();
        shader.Set(seen.pose, material, view.LightAt(seen.center, material.lighting));
        _quad.Draw();
    }
}

}
