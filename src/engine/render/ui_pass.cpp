/*
 * Draws the interface in batches of quads, with shaders picked by feature bits. The constructor
 * sets up the vertex layout and warms up the listed shaders; Draw then puts the quads of all
 * batches into one buffer, refreshes the glyph texture when the atlas has changed, and sets clip,
 * material and quad range batch by batch. Use sets textures, shader and blending for warm-up and
 * drawing alike, and asks the texture store for no finer mip level than FinestLevel finds
 * necessary.
 */
#include "engine/render/ui_pass.h"

#include <epoxy/gl.h>
#include <fmt/core.h>

#include <climits>
#include <cmath>
#include <limits>
#include <span>
#include <utility>

#include "engine/core/log.h"
#include "engine/ui/glyph_atlas.h"

namespace Engine {
namespace {

constexpr auto BYTE = VertexAttribute::Type::Byte;

using namespace UiFeature;

// The kinds of quad that the game's screens draw, each compiled and drawn once ahead so that no screen waits for one.
// Any other is made when first drawn: each costs the driver about a megabyte and a few milliseconds at start-up.
constexpr unsigned DRAWN[] = {0,    PICTURE,      SHAPE, PICTURE | SHAPE, GLOW, SHAPE | GLOW, SHAPE | ARC,
                              CARD, CARD | SHAPE, GLYPH};
// Those that may also be drawn without blending, which the driver counts as another shader.
constexpr unsigned ALSO_OPAQUE[] = {0, GLOW};

// The driver's choice of level is rounded off, and its slopes are taken across a few pixels.
constexpr float LEVEL_MARGIN = 0.25f;

}

int FinestLevel(std::span<const UiQuad> quads, const Texture* picture, Vec2 UiVertex::*uv) {
    if (!picture) return 0;
    const Vec2 size(static_cast<float>(picture->width), static_cast<float>(picture->height));
    float least = std::numeric_limits<float>::infinity();
    for (const UiQuad& quad : quads) {
        // Texels per pixel along the screen's axes, from two sides of the quad, as the driver's slopes are.
        const auto pixel = [&](int corner) { return Vec2(quad[corner].position) / quad[corner].position.z; };
        const auto texel = [&](int corner) { return quad[corner].*uv * size; };
        const glm::mat2 onScreen(pixel(1) - pixel(0), pixel(3) - pixel(0));
        const float area = glm::determinant(onScreen);
        // A quad without area has no inverse. Written as a negation, the test also drops a NaN
        // area.
        if (!(std::abs(area) > 0)) continue;
        // The columns are the texel steps for one pixel along x and along y; the longer one sets
        // the quad's level.
        const glm::mat2 slopes = glm::mat2(texel(1) - texel(0), texel(3) - texel(0)) * glm::inverse(onScreen);
        least = std::min(least, std::max(glm::length(slopes[0]), glm::length(slopes[1])));
    }
    // With 8 texels per pixel, log2 gives 3 and the margin leaves 2.75, so ceil(3.25) - 1 picks
    // level 3.
    const float level = std::log2(least) - LEVEL_MARGIN;
    if (!(level > 0.5f)) return 0;
    // Without a usable quad `least` is still infinite, which no int can hold. At an exact half the
    // finer level wins: 2.5 gives 2, where floor(level + 0.5) would give 3.
    return std::isinf(level) ? INT_MAX : static_cast<int>(std::ceil(level + 0.5f)) - 1;
}

UiPass::Shader::Shader(const Assets& assets, unsigned features)
    : program(assets, "ui", fmt::format("FEATURES {}", features)) {
    // These units must match the Bind calls in Use. Glyphs share unit 0 with the first picture, so
    // a material can show only one of the two.
    program.SetSampler("picture", 0);
    program.SetSampler("secondPicture", 1);
}

UiPass::UiPass(const Assets& assets, TextureStore& textures)
    : _assets(assets),
      _textures(textures),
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
    for (const unsigned features : DRAWN) WarmUp({.features = features});
    for (const unsigned features : ALSO_OPAQUE) WarmUp({.features = features, .isOpaque = true});
    // Set last, so that ShaderFor warns only about shaders first needed after this.
    _isWarm = true;
}

UiPass::Shader& UiPass::ShaderFor(unsigned features) {
    std::optional<Shader>& shader = _shaders.at(features);
    if (!shader) {
        if (_isWarm) Log::Warning("[UI] Shader {} was not made ahead", features);
        shader.emplace(_assets, features);
    }
    return *shader;
}

void UiPass::WarmUp(const UiMaterial& material) {
    Use(material, Vec2(1), {});
    _mesh.DrawNothing();
}

void UiPass::Use(const UiMaterial& material, Vec2 screenSize, std::span<const UiQuad> quads) {
    if (material.features & UiFeature::GLYPH) _glyphs.Bind(0, _glyphSampler);
    if (material.features & (UiFeature::PICTURE | UiFeature::CARD)) {
        _textures.GetForInterface(material.picture, FinestLevel(quads, material.picture, &UiVertex::uv))
            .Bind(0, _pictureSampler);
    }
    if (material.features & UiFeature::CARD) {
        _textures
            .GetForInterface(material.secondPicture, FinestLevel(quads, material.secondPicture, &UiVertex::secondUv))
            .Bind(1, _pictureSampler);
    }
    const Shader& shader = ShaderFor(material.features);
    shader.program.Use();
    // A uniform belongs to its program, so each shader needs the size set for itself.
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
    // An atlas change during a frame without quads is not lost: the return above leaves the old
    // version in place, and the next frame with quads uploads it.
    if (std::exchange(_glyphVersion, atlas.Version()) != atlas.Version() && !atlas.Texels().empty()) {
        _glyphs.SetFirstRows(static_cast<int>(atlas.Texels().size() / GlyphAtlas::SIZE), atlas.Texels().data());
    }

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_SCISSOR_TEST);
    // Counts quads in the order in which they were joined above: batches of 3 and 5 start at 0 and
    // 3.
    std::size_t first = 0;
    for (const DrawList::Batch& batch : list.Batches()) {
        const glm::ivec2 min = glm::round(batch.material.clip.Min());
        // Both edges are rounded before subtracting, so neighbouring clips meet: 10.4 to 20.6
        // becomes 10 to 21, 11 wide. OpenGL refuses a negative size and would keep the previous
        // box, hence the floor of 0.
        const glm::ivec2 size = glm::max(glm::ivec2(glm::round(batch.material.clip.Max())) - min, 0);
        glScissor(min.x, min.y, size.x, size.y);
        Use(batch.material, list.ScreenSize(), batch.quads);
        _mesh.DrawQuads(first, batch.quads.size());
        first += batch.quads.size();
    }
    // The scissor box would also cut later clears.
    glDisable(GL_SCISSOR_TEST);
}

}
