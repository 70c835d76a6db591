#pragma once

#include <optional>

#include "engine/assets/map_data.h"
#include "engine/render/gl_mesh.h"
#include "engine/render/gl_program.h"
#include "engine/render/texture_store.h"
#include "engine/render/view.h"
#include "engine/render/visuals.h"

namespace Engine {

// Draws a baked map and its sky.
class MapPass {
public:
    MapPass(Assets& assets, TextureStore& textures);

    // Loads the map to draw from now on, in place of the last; null for none.
    void Show(const MapRenderer* map);
    std::span<const Texture* const> Textures() const { return _materialTextures; }
    GlSampler& SurfaceSampler() { return _surfaceSampler; }

    void WarmUp();
    void DrawSurfaces(const View& view);

    // Fills what is still empty.
    void DrawSky(const View& view);

private:
    struct Shader {
        Shader(const Assets& assets, std::string_view variant);

        GlProgram program;
    };
    // Materials of one texture and shader.
    struct Batch {
        std::size_t material;  // the first of them
    };
    struct TintedVertex {
        MapVertex vertex;
        Vec3 tint;
    };
    struct SeenChunk {
        float order;
        const MapChunk* chunk;
    };

    const GlProgram& ProgramOf(MapSurface surface) const;
    void UseBatch(std::size_t index);

    Assets& _assets;
    TextureStore& _textures;
    Shader _opaque, _cutOut, _water;
    GlProgram _sky;
    int _screenToDirection = _sky.Uniform("uScreenToDirection");
    GlMesh _screen{{{2, 0}}, sizeof(Vec2)};
    GlTexture _clouds;
    GlSampler _surfaceSampler{GlSampler::Wrap::Repeat, GlSampler::Mips::Nearest};
    GlSampler _lightSampler{GlSampler::Wrap::Clamp, GlSampler::Mips::None};
    GlSampler _cloudSampler{GlSampler::Wrap::Repeat, GlSampler::Mips::None};

    Handle<const MapRenderer> _shown;
    std::optional<GlMesh> _mesh;
    std::optional<GlTexture> _lightmap;
    std::vector<const Texture*> _materialTextures;
    std::vector<Batch> _batches;
    // The map's chunks in the order of the batches, each with its batch in place of its material.
    std::vector<MapChunk> _chunks;
    std::vector<SeenChunk> _seen;
    // The distance to the nearest chunk of each batch that is seen.
    std::vector<float> _nearest;
};

}
