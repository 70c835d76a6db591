#include "engine/render/ui_pass.h"

#include <epoxy/gl.h>
#include <fmt/core.h>

#include <utility>

#include "engine/ui/glyph_atlas.h"

namespace Engine {
namespace {

constexpr auto BYTE = VertexAttribute::Type::Byte;

// A glyph is nothing else, and a card can only be shaped.
bool CanOccur(unsigned features) {
    if (features & UiFeature::GLYPH) return features == UiFeature::GLYPH;
    return !(features & UiFeature::CARD) || (features & ~UiFeature::SHAPE) == UiFeature::CARD;
}

}

UiPass::Shader::Shader(const Assets& assets, unsigned features)
    : program(assets, "ui", fmt::format("FEATURES {}", features)) {
    program.SetSampler("picture", 0);
    program.SetSampler("secondPicture", 1);
}

UiPass::UiPass(const Assets& assets, TextureStore& textures)
    : _textures(textures),
      _glyphs(GlyphAtlas::SIZE, GlyphAtlas::SIZE, nullptr, GlTexture::Format::Red),
      _mesh({{3, offsetof(UiVertex, position)},
             {4, offsetof(UiVertex, uv)},
             {2, offsetof(UiVertex, local)},
             {4, offsetof(UiVertex, shape)},
             {4, offsetof(UiVertex, effect)},
             {4, offsetof(UiVertex, color), BYTE},
             {4, offsetof(UiVertex, glowColor), BYTE},
             {4, offsetof(UiVertex, borderColor), BYTE}},
            sizeof(UiVertex), GlMesh::Usage::EveryFrame),
      _quads(1) {
    _mesh.SetVertices(_quads);
    for (unsigned features = 0; features < UiFeature::COMBINATIONS; ++features) {
        if (!CanOccur(features)) continue;
        _shaders[features].emplace(assets, features);
        UiMaterial material;
        material.features = features;
        Use(material, Vec2(1));
        _mesh.DrawNothing();
    }
}

void UiPass::Use(const UiMaterial& material, Vec2 screenSize) {
    if (material.features & UiFeature::GLYPH) _glyphs.Bind(0, _glyphSampler);
    if (material.features & (UiFeature::PICTURE | UiFeature::CARD)) {
        _textures.Get(material.picture).Bind(0, _pictureSampler);
    }
    if (material.features & UiFeature::CARD) _textures.Get(material.secondPicture).Bind(1, _pictureSampler);
    const Shader& shader = _shaders[material.features].value();
    shader.program.Use();
    glUniform2f(shader.screenSize, screenSize.x, screenSize.y);
    (material.isOpaque ? glDisable : glEnable)(GL_BLEND);
}

void UiPass::Draw(const DrawList& list, const GlyphAtlas& atlas) {
    _quads.clear();
    for (const DrawList::Batch& batch : list.Batches()) {
        _quads.insert(_quads.end(), batch.quads.begin(), batch.quads.end());
    }
    if (_quads.empty()) return;
    _mesh.SetVertices(_quads);
    _mesh.ReserveQuads(_quads.size());
    if (std::exchange(_glyphVersion, atlas.Version()) != atlas.Version() && !atlas.Texels().empty()) {
        _glyphs.SetFirstRows(static_cast<int>(atlas.Texels().size() / GlyphAtlas::SIZE), atlas.Texels().data());
    }

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_SCISSOR_TEST);
    std::size_t first = 0;
    for (const DrawList::Batch& batch : list.Batches()) {
        const glm::ivec2 min = glm::round(batch.material.clip.Min());
        const glm::ivec2 size = glm::max(glm::ivec2(glm::round(batch.material.clip.Max())) - min, 0);
        glScissor(min.x, min.y, size.x, size.y);
        Use(batch.material, list.ScreenSize());
        _mesh.DrawQuads(first, batch.quads.size());
        first += batch.quads.size();
    }
    glDisable(GL_SCISSOR_TEST);
}

}
