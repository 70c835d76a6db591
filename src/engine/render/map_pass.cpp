#include "engine/render/map_pass.h"

#include <epoxy/gl.h>
#include <stb/stb_perlin.h>

#include <glm/matrix.hpp>

#include "engine/assets/assets.h"

namespace Engine {
namespace {

constexpr int CLOUD_SIZE = 256;

// Cut-outs cannot be rejected by depth before they are shaded, and hide little: they go last.
constexpr float CUT_OUT_DELAY = 1e6f;

// Repeats every 1 along both axes.
float CloudDensity(Vec2 at) {
    float sum = 0, weight = 0.5f;
    for (int cells = 4; cells <= 64; cells *= 2, weight *= 0.52f) {
        const Vec2 point = at * static_cast<float>(cells);
        sum += weight * stb_perlin_noise3(point.x, point.y, 0.37f * static_cast<float>(cells), cells, cells, 0);
    }
    return Clamp01(0.5f + sum);
}

// Red is the density, green the light: a cloud is bright where it thins out to one side.
std::vector<MapTexel> MakeClouds() {
    constexpr int SHADE_REACH = 3;
    std::vector<MapTexel> texels(std::size_t{CLOUD_SIZE} * CLOUD_SIZE);
    for (int index = 0; index < CLOUD_SIZE * CLOUD_SIZE; ++index) {
        const Vec2 at = Vec2(index % CLOUD_SIZE, index / CLOUD_SIZE) / static_cast<float>(CLOUD_SIZE);
        texels[index][0] = static_cast<std::uint8_t>(255 * CloudDensity(at));
    }
    for (std::size_t index = 0; index < texels.size(); ++index) {
        const int density = texels[index][0];
        const int beside = texels[(index + std::size_t{SHADE_REACH} * CLOUD_SIZE) % texels.size()][0];
        texels[index][1] =
            static_cast<std::uint8_t>(std::clamp(400 - 3 * density / 2 + 3 * (density - beside), 0, 255));
    }
    return texels;
}

}

MapPass::Shader::Shader(const Assets& assets, std::string_view variant) : program(assets, "map", variant) {
    program.SetSampler("uTexture", 0);
    program.SetSampler("uLightmap", 1);
}

MapPass::MapPass(Assets& assets, TextureStore& textures)
    : _assets(assets),
      _textures(textures),
      _opaque(assets, ""),
      _cutOut(assets, "CUT_OUT"),
      _water(assets, "WATER"),
      _sky(assets, "sky"),
      _clouds(CLOUD_SIZE, CLOUD_SIZE, MakeClouds().data()) {
    _screen.SetVertices(std::array{Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)});
    _screen.ReserveQuads(1);
}

void MapPass::Show(const MapRenderer* renderer) {
    if (renderer && _shown == renderer) return;
    _shown = nullptr;
    _mesh.reset();
    _lightmap.reset();
    _materialTextures.clear();
    if (!renderer) return;

    const MapData& map = renderer->Map();
    for (const MapMaterial& material : map.materials) {
        _materialTextures.push_back(_assets.GetSprite(material.texture).texture);
    }
    _textures.Queue(_materialTextures);
    const std::initializer_list<VertexAttribute> attributes = {
        {3, offsetof(MapVertex, position)}, {2, offsetof(MapVertex, uv)}, {2, offsetof(MapVertex, lightmapUv)}};
    _mesh.emplace(attributes, sizeof(MapVertex));
    _mesh->SetVertices(map.vertices);
    _mesh->SetIndices(map.indices);
    _lightmap.emplace(map.lightmap.width, map.lightmap.height, map.lightmap.texels.data());
    _seen.reserve(map.chunks.size());
    _shown = renderer;
}

void MapPass::UseMaterial(std::size_t index) {
    const MapMaterial& material = _shown->Map().materials[index];
    const Shader& shader = material.surface == MapSurface::CutOut  ? _cutOut
                           : material.surface == MapSurface::Water ? _water
                                                                   : _opaque;
    _textures.Get(_materialTextures[index]).Bind(0, _surfaceSampler);
    shader.program.Use();
    const Vec3 tint = material.tint * MAP_LIGHT_RANGE;
    glUniform3fv(shader.tint, 1, &tint.x);
}

void MapPass::WarmUp() {
    if (!_shown || _shown->Map().indices.empty()) return;
    _lightmap->Bind(1, _lightSampler);
    for (std::size_t index = 0; index < _materialTextures.size(); ++index) {
        UseMaterial(index);
        _mesh->DrawNothing();
    }
}

void MapPass::DrawSurfaces(const View& view) {
    if (!_shown || !(view.layers & LayerBit(_shown->GetObject().Layer()))) return;
    const MapData& map = _shown->Map();
    _seen.clear();
    for (const MapChunk& chunk : map.chunks) {
        if (!view.SeesBox(chunk.boundsMin, chunk.boundsMax)) continue;
        const float distance = glm::distance(view.eye, (chunk.boundsMin + chunk.boundsMax) / 2.0f);
        const bool isCutOut = map.materials[chunk.material].surface == MapSurface::CutOut;
        _seen.push_back({isCutOut ? distance + CUT_OUT_DELAY : distance, &chunk});
    }
    std::ranges::sort(_seen, {}, &SeenChunk::order);

    _lightmap->Bind(1, _lightSampler);
    std::size_t material = map.materials.size();
    for (const auto& [order, chunk] : _seen) {
        if (chunk->material != material) UseMaterial(material = chunk->material);
        _mesh->Draw(chunk->firstIndex, chunk->indexCount);
    }
}

void MapPass::DrawSky(const View& view) {
    const Mat4 toDirection = glm::inverse(view.viewProjection * ComposeMatrix(view.eye, NO_ROTATION, Vec3(1)));
    _clouds.Bind(0, _cloudSampler);
    _sky.Use();
    glUniformMatrix4fv(_screenToDirection, 1, GL_FALSE, &toDirection[0].x);
    _screen.Draw();
}

}
