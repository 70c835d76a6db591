/*
 * Uploads one baked map at a time and draws its visible surfaces and its sky. Show merges
 * materials into batches and reorders chunks and indices to suit; DrawSurfaces then culls the
 * chunks, sorts the batches from near to far and joins neighbouring index ranges into single
 * draws. WarmUp and DrawSurfaces rely on the batches that Show built, and do nothing when no map
 * is shown. DrawSky is independent of the map: it covers the screen with one quad and reads a
 * cloud texture generated at construction.
 */
#include "engine/render/map_pass.h"

#include <epoxy/gl.h>
#include <stb/stb_perlin.h>

#include <glm/matrix.hpp>

#include <limits>

#include "engine/assets/assets.h"

namespace Engine {
namespace {

constexpr int CLOUD_SIZE = 256;

// Cut-outs cannot be rejected by depth before they are shaded, and hide little: they go last.
constexpr float CUT_OUT_DELAY = 1e6f;

// Repeats every 1 along both axes.
float CloudDensity(Vec2 at) {
    float sum = 0, weight = 0.5f;
    // Adds five octaves of noise, from 4 to 64 cells, each weighted 0.52 times the one before. The
    // cell count is also passed as the wrap period, which makes the texture tile; stb_perlin needs
    // it to be a power of two, so the count has to keep doubling.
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
    // The light needs a second loop, because it compares a texel with one three rows further on,
    // whose density must already be there. The remainder wraps the last rows round to the first.
    for (std::size_t index = 0; index < texels.size(); ++index) {
        const int density = texels[index][0];
        const int beside = texels[(index + std::size_t{SHADE_REACH} * CLOUD_SIZE) % texels.size()][0];
        // Density 200 with 200 beside it gives 400 - 300 + 0 = 100. With 160 beside it the light
        // rises by 120 to 220.
        texels[index][1] =
            static_cast<std::uint8_t>(std::clamp(400 - 3 * density / 2 + 3 * (density - beside), 0, 255));
    }
    return texels;
}

}

// The sampler units are fixed once here, and must agree with the units that UseBatch and the
// lightmap binds use.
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
    // The corners run around the quad, as the indices from ReserveQuads expect, and reach the
    // edges of clip space.
    _screen.SetVertices(std::array{Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)});
    _screen.ReserveQuads(1);
}

const GlProgram& MapPass::ProgramOf(MapSurface surface) const {
    return surface == MapSurface::CutOut  ? _cutOut.program
           : surface == MapSurface::Water ? _water.program
                                          : _opaque.program;
}

void MapPass::Show(const MapRenderer* renderer) {
    if (renderer && _shown == renderer) return;
    // Cleared first and set again only at the end, so a load that throws leaves no map shown
    // instead of half of one.
    _shown = nullptr;
    _mesh.reset();
    _lightmap.reset();
    _materialTextures.clear();
    _batches.clear();
    _chunks.clear();
    if (!renderer) return;

    const MapData& map = renderer->Map();
    for (const MapMaterial& material : map.materials) {
        _materialTextures.push_back(_assets.GetSprite(material.texture).texture);
    }
    _textures.Queue(_materialTextures);

    // Materials that differ in their tint alone are drawn as one, each vertex carrying its own.
    std::vector<std::size_t> batchOf(map.materials.size());
    for (std::size_t index = 0; index < map.materials.size(); ++index) {
        const auto same = std::ranges::find_if(_batches, [&](const Batch& batch) {
            // Comparing the programs by address, not the surfaces by value, also merges different
            // kinds of surface that fall back to the opaque shader.
            return _materialTextures[batch.material] == _materialTextures[index] &&
                   &ProgramOf(map.materials[batch.material].surface) == &ProgramOf(map.materials[index].surface);
        });
        // If no batch matches, the offset of the end is the very index that the batch added next
        // will get.
        batchOf[index] = static_cast<std::size_t>(same - _batches.begin());
        if (same == _batches.end()) _batches.push_back({index});
    }
    std::vector<TintedVertex> vertices(map.vertices.size());
    std::ranges::transform(map.vertices, vertices.begin(), [](const MapVertex& vertex) {
        return TintedVertex{vertex, Vec3(MAP_LIGHT_RANGE)};
    });
    std::vector<std::uint32_t> indices;
    indices.reserve(map.indices.size());
    // If chunks 0 and 2 belong to batch 0 and chunk 1 to batch 1, the new order is 0, 2, 1. Each
    // batch thus fills one unbroken run of indices, which lets DrawSurfaces join its chunks.
    for (std::size_t batch = 0; batch < _batches.size(); ++batch) {
        for (const MapChunk& chunk : map.chunks) {
            if (batchOf[chunk.material] != batch) continue;
            MapChunk& moved = _chunks.emplace_back(chunk);
            moved.material = static_cast<std::uint32_t>(batch);
            moved.firstIndex = static_cast<std::uint32_t>(indices.size());
            const auto own = std::span(map.indices).subspan(chunk.firstIndex, chunk.indexCount);
            indices.insert(indices.end(), own.begin(), own.end());
            // The baker gives every chunk vertices of its own.
            const Vec3 tint = map.materials[chunk.material].tint * MAP_LIGHT_RANGE;
            for (const std::uint32_t corner : own) vertices[corner].tint = tint;
        }
    }

    const std::initializer_list<VertexAttribute> attributes = {
        {3, offsetof(TintedVertex, vertex) + offsetof(MapVertex, position)},
        {2, offsetof(TintedVertex, vertex) + offsetof(MapVertex, uv)},
        {2, offsetof(TintedVertex, vertex) + offsetof(MapVertex, lightmapUv)},
        {3, offsetof(TintedVertex, tint)}};
    _mesh.emplace(attributes, sizeof(TintedVertex));
    _mesh->SetVertices(vertices);
    _mesh->SetIndices(indices);
    _lightmap.emplace(map.lightmap.width, map.lightmap.height, map.lightmap.texels.data());
    _seen.reserve(_chunks.size());
    _nearest.assign(_batches.size(), 0);
    _shown = renderer;
}

void MapPass::UseBatch(std::size_t index) {
    // The first material stands for the whole batch, since the others share its texture and
    // program.
    const std::size_t material = _batches[index].material;
    _textures.Get(_materialTextures[material]).Bind(0, _surfaceSampler);
    ProgramOf(_shown->Map().materials[material].surface).Use();
}

void MapPass::WarmUp() {
    if (!_shown || _shown->Map().indices.empty()) return;
    _lightmap->Bind(1, _lightSampler);
    for (std::size_t index = 0; index < _batches.size(); ++index) {
        UseBatch(index);
        _mesh->DrawNothing();
    }
}

void MapPass::DrawSurfaces(const View& view) {
    if (!_shown || !(view.layers & LayerBit(_shown->GetObject().Layer()))) return;
    std::ranges::fill(_nearest, std::numeric_limits<float>::infinity());
    _seen.clear();
    for (const MapChunk& chunk : _chunks) {
        if (!view.SeesBox(chunk.boundsMin, chunk.boundsMax)) continue;
        float& nearest = _nearest[chunk.material];
        nearest = std::min(nearest, glm::distance(view.eye, (chunk.boundsMin + chunk.boundsMax) / 2.0f));
        _seen.push_back({0, &chunk});
    }
    // A batch is drawn at once, in the place of its nearest chunk, since every change of texture costs the driver far
    // more than the few pixels that its farther chunks cover twice. Its chunks keep their order in the indices, so that
    // neighbours join into one draw.
    const MapData& map = _shown->Map();
    for (SeenChunk& seen : _seen) {
        const bool isCutOut = map.materials[_batches[seen.chunk->material].material].surface == MapSurface::CutOut;
        // Cut-outs come after the rest as long as distances stay below the delay, and keep their
        // own order from near to far.
        seen.order = _nearest[seen.chunk->material] + (isCutOut ? CUT_OUT_DELAY : 0);
    }
    std::ranges::sort(_seen, [](const SeenChunk& one, const SeenChunk& other) {
        // Chunks of one batch have equal order, so the address decides. The chunks lie in one
        // vector, so this is also their order in the indices, and batches at equal distance stay
        // whole.
        return one.order != other.order ? one.order < other.order : one.chunk < other.chunk;
    });

    _lightmap->Bind(1, _lightSampler);
    // No batch has this index, so the first chunk seen is bound to call UseBatch.
    std::size_t batch = _batches.size();
    std::size_t first = 0, count = 0;
    for (const SeenChunk& seen : _seen) {
        const MapChunk& chunk = *seen.chunk;
        // Ranges of 300 indices at 0 and 120 at 300 become one draw of 420. A culled chunk between
        // two others leaves a gap, which starts a new draw without binding the batch again.
        if (chunk.material == batch && chunk.firstIndex == first + count) {
            count += chunk.indexCount;
            continue;
        }
        // The pending range belongs to the previous texture and program, so it must be drawn
        // before UseBatch changes them.
        if (count > 0) _mesh->Draw(first, count);
        if (chunk.material != batch) UseBatch(batch = chunk.material);
        first = chunk.firstIndex;
        count = chunk.indexCount;
    }
    if (count > 0) _mesh->Draw(first, count);
}

void MapPass::DrawSky(const View& view) {
    // Moving the world by the eye's position cancels the camera's own translation, so the inverse
    // turns a point on the screen into a direction from the eye.
    const Mat4 toDirection = glm::inverse(view.viewProjection * ComposeMatrix(view.eye, NO_ROTATION, Vec3(1)));
    _clouds.Bind(0, _cloudSampler);
    _sky.Use();
    glUniformMatrix4fv(_screenToDirection, 1, GL_FALSE, &toDirection[0].x);
    _screen.Draw();
}

}
