#include "engine/render/texture_store.h"

#include <epoxy/gl.h>
#include <fmt/core.h>
#include <stb/stb_image.h>

#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Engine {
namespace {

constexpr int CHANNELS = 4;
constexpr int WHITE_SIZE = 4;

// Filtering straight colours would bleed the clear ground's black into every outline.
void Premultiply(std::span<stbi_uc> texels) {
    for (std::size_t at = 0; at < texels.size(); at += CHANNELS) {
        const int alpha = texels[at + 3];
        if (alpha == 255) continue;
        for (stbi_uc& channel : texels.subspan(at, 3)) channel = static_cast<stbi_uc>((channel * alpha + 127) / 255);
    }
}

void Decode(const Texture& source, std::optional<GlTexture>& texture) {
    int width = 0, height = 0;
    const std::unique_ptr<stbi_uc, void (*)(void*)> texels(
        stbi_load(source.path.c_str(), &width, &height, nullptr, CHANNELS), stbi_image_free);
    if (!texels) throw std::runtime_error(fmt::format("{}: the picture is missing or cannot be read", source.path));
    Premultiply({texels.get(), static_cast<std::size_t>(width) * height * CHANNELS});
    texture.emplace(width, height, texels.get());
}

// Copies may be made in the middle of a pass.
class KeptBindings {
public:
    KeptBindings() : _isScissored(glIsEnabled(GL_SCISSOR_TEST)) {
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &_framebuffer);
        glDisable(GL_SCISSOR_TEST);
    }
    KeptBindings(const KeptBindings&) = delete;
    KeptBindings& operator=(const KeptBindings&) = delete;
    ~KeptBindings() {
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
        if (_isScissored) glEnable(GL_SCISSOR_TEST);
    }

private:
    GLint _framebuffer = 0;
    bool _isScissored;
};

void Attach(GLenum target, GLuint framebuffer, GLuint texture) {
    glBindFramebuffer(target, framebuffer);
    glFramebufferTexture2D(target, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
}

}

TextureStore::TextureStore()
    : _white(WHITE_SIZE, WHITE_SIZE, std::vector<std::uint32_t>(WHITE_SIZE * WHITE_SIZE, UINT32_MAX).data()) {
    _white.MakeMipLevels();
    glGenFramebuffers(1, &_reader);
    glGenFramebuffers(1, &_writer);
}

TextureStore::~TextureStore() {
    glDeleteFramebuffers(1, &_reader);
    glDeleteFramebuffers(1, &_writer);
}

const GlTexture& TextureStore::Get(const Texture* texture) {
    return texture ? *Load(*texture).texture : _white;
}

TextureStore::Entry& TextureStore::Load(const Texture& texture) {
    Entry& entry = _entries[&texture];
    if (!entry.source) {
        if (texture.isRendered) {
            const std::vector<std::uint32_t> clear(static_cast<std::size_t>(texture.width) * texture.height);
            entry.texture.emplace(texture.width, texture.height, clear.data());
        } else {
            Decode(texture, entry.texture);
        }
        entry.texture->MakeMipLevels();
        entry.source = texture;
    }
    if (texture.isRendered) {
        const auto& rendered = static_cast<const RenderTexture&>(texture);
        const bool isStale = std::exchange(entry.version, rendered.Version()) != rendered.Version();
        if (isStale && rendered.IsCreated()) Blit(rendered.LastCopy(), entry);
    }
    return entry;
}

void TextureStore::Blit(const RenderTexture::Copy& copy, Entry& entry) {
    const GLuint source = Get(copy.source.Get()).Id();
    const Vec2 size(copy.source->width, copy.source->height);
    const Vec2 from(copy.offset.x, 1 - copy.offset.y - copy.scale.y);
    const KeptBindings kept;
    Attach(GL_READ_FRAMEBUFFER, _reader, source);
    Fill(entry, _reader, glm::round(from * size), glm::round((from + copy.scale) * size));
    Attach(GL_READ_FRAMEBUFFER, _reader, 0);
}

void TextureStore::Fill(Entry& entry, unsigned framebuffer, glm::ivec2 from, glm::ivec2 to) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    Attach(GL_DRAW_FRAMEBUFFER, _writer, entry.texture->Id());
    glBlitFramebuffer(from.x, from.y, to.x, to.y, 0, 0, entry.source->width, entry.source->height, GL_COLOR_BUFFER_BIT,
                      GL_LINEAR);
    // An attached texture would outlive its deletion.
    Attach(GL_DRAW_FRAMEBUFFER, _writer, 0);
    entry.texture->MakeMipLevels();
}

const GlTarget& TextureStore::CanvasOf(const RenderTexture& texture) {
    Entry& entry = Load(texture);
    if (!entry.canvas) entry.canvas.emplace(texture.width, texture.height, 0);
    return *entry.canvas;
}

void TextureStore::TakeFromCanvas(const RenderTexture& texture) {
    const KeptBindings kept;
    Fill(Load(texture), CanvasOf(texture).Framebuffer(), {0, texture.height}, {texture.width, 0});
}

void TextureStore::DropDead() {
    std::erase_if(_entries, [](const auto& pair) {
        const Entry& entry = pair.second;
        if (!entry.source || !entry.source->isRendered) return !entry.source;
        const auto& rendered = static_cast<const RenderTexture&>(*entry.source);
        return entry.version != rendered.Version() && !rendered.IsCreated();
    });
}

void TextureStore::KeepOnly(std::span<const Texture* const> used) {
    DropDead();
    std::erase_if(_entries, [&](const auto& pair) {
        return !pair.first->isRendered && std::ranges::find(used, pair.first) == used.end();
    });
}

}
