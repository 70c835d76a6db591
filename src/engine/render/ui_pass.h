#pragma once

#include <array>
#include <optional>

#include "engine/render/gl_mesh.h"
#include "engine/render/gl_program.h"
#include "engine/render/texture_store.h"
#include "engine/ui/draw_list.h"

namespace Engine {

class GlyphAtlas;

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

    void Use(const UiMaterial& material, Vec2 screenSize);

    TextureStore& _textures;
    std::array<std::optional<Shader>, UiFeature::COMBINATIONS> _shaders;
    GlSampler _pictureSampler{GlSampler::Wrap::Clamp, GlSampler::Mips::Nearest};
    GlSampler _glyphSampler{GlSampler::Wrap::Clamp, GlSampler::Mips::None};
    GlTexture _glyphs;
    std::uint32_t _glyphVersion = 0;
    GlMesh _mesh;
    std::vector<UiQuad> _quads;
};

}
