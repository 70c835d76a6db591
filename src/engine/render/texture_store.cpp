#include "engine/render/texture_store.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <thread>
#include <utility>
#include <vector>

namespace Engine {
namespace {

constexpr int WHITE_SIZE = 4;
constexpr std::size_t READ_AHEAD = 6;

void Upload(const std::vector<MipLevel>& levels, std::optional<GlTexture>& texture) {
    texture.emplace(levels[0].width, levels[0].height, levels[0].texels.data(), GlTexture::Format::Rgba,
                    static_cast<int>(levels.size()));
    for (std::size_t level = 1; level < levels.size(); ++level) {
        texture->SetMipLevel(static_cast<int>(level), levels[level].width, levels[level].height,
                             levels[level].texels.data());
    }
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
    : _white(WHITE_SIZE, WHITE_SIZE,
             std::vector<std::uint32_t>(std::size_t{WHITE_SIZE} * WHITE_SIZE, UINT32_MAX).data(),
             GlTexture::Format::Rgba, GlTexture::FullMipCount(WHITE_SIZE, WHITE_SIZE)) {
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

void TextureStore::Queue(std::span<const Texture* const> textures) {
    for (const Texture* texture : textures) {
        if (!texture || _entries.contains(texture)) continue;
        if (texture->isRendered) {
            Load(*texture);
        } else if (std::ranges::find(_queue, texture, [](const Queued& queued) { return queued.source.Get(); }) ==
                   _queue.end()) {
            _queue.push_back({texture, {}});
        }
    }
}

void TextureStore::LoadQueued(std::size_t limit) {
    // Only a few decoded pictures wait at a time, or a phone would hold them all twice; all at once, every core reads.
    const std::size_t ahead =
        limit == SIZE_MAX ? std::max<std::size_t>(READ_AHEAD, std::thread::hardware_concurrency()) : READ_AHEAD;
    for (; limit > 0 && !_queue.empty(); --limit) {
        for (std::size_t index = 0; index < std::min(ahead, _queue.size()); ++index) {
            Queued& ahead = _queue[index];
            if (ahead.source && !ahead.levels.valid()) {
                ahead.levels = std::async(std::launch::async, ReadPictureFile, ahead.source->path);
            }
        }
        Queued next = std::move(_queue.front());
        _queue.pop_front();
        if (!next.source || _entries.contains(next.source.Get())) continue;
        const std::vector<MipLevel> levels = next.levels.get();
        Entry& entry = _entries[next.source.Get()];
        Upload(levels, entry.texture);
        entry.source = next.source;
    }
}

TextureStore::Entry& TextureStore::Load(const Texture& texture) {
    Entry& entry = _entries[&texture];
    if (!entry.source) {
        if (texture.isRendered) {
            const std::vector<std::uint32_t> clear(static_cast<std::size_t>(texture.width) * texture.height);
            entry.texture.emplace(texture.width, texture.height, clear.data(), GlTexture::Format::Rgba,
                                  GlTexture::FullMipCount(texture.width, texture.height));
            entry.texture->MakeMipLevels();
        } else {
            Upload(ReadPictureFile(texture.path), entry.texture);
        }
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
    std::erase_if(_queue,
                  [&](const Queued& queued) { return std::ranges::find(used, queued.source.Get()) == used.end(); });
    std::erase_if(_entries, [&](const auto& pair) {
        return !pair.first->isRendered && std::ranges::find(used, pair.first) == used.end();
    });
}

}
