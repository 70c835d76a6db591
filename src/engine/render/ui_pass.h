#pragma once

#include <array>
#include <optional>
#include <span>

#include "engine/render/gl_mesh.h"
#include "engine/render/gl_program.h"
#include "engine/render/texture_store.h"
#include "engine/ui/draw_list.h"

namespace Engine {

class GlyphAtlas;

// The finest level of `picture` that the driver may sample for these quads, whose `uv` points into it: the nearest one
// to the least texels per pixel, with a margin. None at all is INT_MAX.
int FinestLevel(std::span<const UiQuad> quads, const Texture* picture, Vec2 UiVertex::*uv);

// Draws the interface over the bound framebuffer.
class UiPass {
public:
    UiPass(const Assets& assets, TextureStore& textures);

    void Draw(const DrawList& list, const GlyphAtlas& atlas);

private:
    struct Shader {
        Shader(const Assets& assets, unsigned features);

        GlProgram program;
        int screenSize = program.Uniform("screenSize");
    };

    Shader& ShaderFor(unsigned features);
    void WarmUp(const UiMaterial& material);
    void Use(const UiMaterial& material, Vec2 screenSize, std::span<const UiQuad> quads);

    const Assets& _assets;
    TextureStore& _textures;
    std::array<std::optional<Shader>, UiFeature::COMBINATIONS> _shaders;
    GlSampler _pictureSampler{GlSampler::Wrap::Clamp, GlSampler::Mips::Nearest};
    GlSampler _glyphSampler{GlSampler::Wrap::Clamp, GlSampler::Mips::None};
    GlTexture _glyphs;
    std::uint32_t _glyphVersion = 0;
    bool _isWarm = false;
    GlMesh _mesh;
    std::vector<UiQuad> _quads;
};

}
