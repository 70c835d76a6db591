/*
 * Keeps the OpenGL textures behind the engine's pictures, one entry per Texture, keyed by its
 * address. Requests wait in a queue while their files are read on other threads, and LoadQueued
 * uploads the results; Get and GetForInterface load on the spot what has no entry yet. An entry
 * may leave out its finest levels, counted by `skipped`, until the interface needs them and a
 * later read replaces it. Rendered textures have no file and are copied from another texture when
 * their version changes. DropDead has to run before new requests, since a dead texture's address
 * may be used again.
 */
#include "engine/render/texture_store.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace Engine {
namespace {

constexpr int WHITE_SIZE = 4;
constexpr std::size_t READ_AHEAD = 6;

constexpr int CHANNELS = 4;

// Writes into a texture that already exists, so the sizes and the number of levels must match it.
void SetLevels(const std::vector<MipLevel>& levels, GlTexture& texture, std::size_t first) {
    for (std::size_t level = first; level < levels.size(); ++level) {
        texture.SetMipLevel(static_cast<int>(level), levels[level].width, levels[level].height,
                            levels[level].texels.data());
    }
}

// Puts a new texture in place of the old one. `levels` must not be empty; its first level becomes
// level 0, even where finer ones were left out.
void Upload(std::span<const MipLevel> levels, std::optional<GlTexture>& texture) {
    texture.emplace(levels[0].width, levels[0].height, levels[0].texels.data(), GlTexture::Format::Rgba,
                    static_cast<int>(levels.size()));
    for (std::size_t level = 1; level < levels.size(); ++level) {
        texture->SetMipLevel(static_cast<int>(level), levels[level].width, levels[level].height,
                             levels[level].texels.data());
    }
}

// Halves the longer side until it fits: four times THUMBNAIL_SIDE skips 2 levels, THUMBNAIL_SIDE
// itself none.
int ThumbnailSkip(const Texture& texture) {
    int skipped = 0;
    while (std::max(texture.width, texture.height) >> skipped > TextureStore::THUMBNAIL_SIDE) ++skipped;
    return skipped;
}

bool IsReady(const std::future<std::vector<MipLevel>>& levels) {
    return levels.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

// Levels worked out here rather than by the driver, which would first compile a shader to make them.
std::vector<MipLevel> Plain(int width, int height, std::uint8_t value) {
    std::vector<MipLevel> levels{
        {width, height, std::vector<std::uint8_t>(std::size_t{CHANNELS} * width * height, value)}};
    AddMipLevels(levels);
    return levels;
}

// The driver's linear blit of the texels from `from` to `to` onto a picture of `size`, done here for the same reason,
// with its weights in steps of 1/256 and its roundings, so that the texels come out the same. `region` holds the
// texels of the source from `origin`, all those that the filter reaches.
MipLevel Resampled(const MipLevel& region, glm::ivec2 origin, glm::ivec2 from, glm::ivec2 to, glm::ivec2 size) {
    MipLevel picture{size.x, size.y, std::vector<std::uint8_t>(std::size_t{CHANNELS} * size.x * size.y)};
    const glm::dvec2 step = glm::dvec2(to - from) / glm::dvec2(size);
    const auto texel = [&](int x, int y) {
        x = std::clamp(x - origin.x, 0, region.width - 1);
        y = std::clamp(y - origin.y, 0, region.height - 1);
        return region.texels.data() + (static_cast<std::size_t>(y) * region.width + x) * CHANNELS;
    };
    std::uint8_t* out = picture.texels.data();
    for (int y = 0; y < size.y; ++y) {
        // Texel centres lie at halves: 8 texels drawn onto 4 give a step of 2, and output 0
        // samples at 0.5, midway between texels 0 and 1.
        const double v = from.y + (y + 0.5) * step.y - 0.5;
        const int y0 = static_cast<int>(std::floor(v));
        const double fy = v - y0;
        for (int x = 0; x < size.x; ++x) {
            const double u = from.x + (x + 0.5) * step.x - 0.5;
            // Rounds down, not towards zero: -0.25 lies between texels -1 and 0 with a weight of
            // 0.75, and `texel` clamps the first to the edge.
            const int x0 = static_cast<int>(std::floor(u));
            const double fx = u - x0;
            const std::uint8_t* a = texel(x0, y0);
            const std::uint8_t* b = texel(x0 + 1, y0);
            const std::uint8_t* c = texel(x0, y0 + 1);
            const std::uint8_t* d = texel(x0 + 1, y0 + 1);
            const int wx = static_cast<int>(std::lround(fx * 256)), wy = static_cast<int>(std::lround(fy * 256));
            for (int channel = 0; channel < CHANNELS; ++channel) {
                // Adding 128 rounds to the nearest: from 10 to 13 at weight 128 gives (384 + 128)
                // >> 8 = 2, so 12.
                const int top = a[channel] + (((b[channel] - a[channel]) * wx + 128) >> 8);
                const int bottom = c[channel] + (((d[channel] - c[channel]) * wx + 128) >> 8);
                *out++ = static_cast<std::uint8_t>(top + (((bottom - top) * wy + 128) >> 8));
            }
        }
    }
    return picture;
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
        // GL_FRAMEBUFFER sets the read and the draw binding at once, so both end at the saved draw
        // framebuffer.
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
        if (_isScissored) glEnable(GL_SCISSOR_TEST);
    }

private:
    GLint _framebuffer = 0;
    bool _isScissored;
};

// A `texture` of 0 detaches what was there.
void Attach(GLenum target, GLuint framebuffer, GLuint texture) {
    glBindFramebuffer(target, framebuffer);
    glFramebufferTexture2D(target, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
}

}

TextureStore::TextureStore()
    : _white(WHITE_SIZE, WHITE_SIZE, nullptr, GlTexture::Format::Rgba,
             GlTexture::FullMipCount(WHITE_SIZE, WHITE_SIZE)) {
    SetLevels(Plain(WHITE_SIZE, WHITE_SIZE, UINT8_MAX), _white, 0);
    glGenFramebuffers(1, &_reader);
}

TextureStore::~TextureStore() {
    glDeleteFramebuffers(1, &_reader);
}

// Null gives plain white. A texture that is not loaded yet is read here, while the caller waits.
const GlTexture& TextureStore::Get(const Texture* texture) {
    return texture ? *Load(*texture).texture : _white;
}

// Returns what is loaded even if it is too coarse for `finestLevel`, and starts a finer read that
// a later frame takes in.
const GlTexture& TextureStore::GetForInterface(const Texture* texture, int finestLevel) {
    if (!texture || texture->isRendered) return Get(texture);
    const auto found = _entries.find(texture);
    if (found == _entries.end() || !found->second.source) {
        // One that waits to be loaded as a thumbnail is loaded so now, if that is enough.
        const Queued* queued = FindQueued(*texture);
        // A request waiting with 3 levels to skip loads with 1 skipped if level 1 is needed; a
        // picture that is not queued loads whole.
        const int skipped = queued ? std::min(queued->skipped, finestLevel) : 0;
        return *Load(*texture, skipped).texture;
    }
    Entry& entry = found->second;
    const int wanted = std::max(finestLevel, 0);
    // Over a few at a time, the rest wait for a later frame.
    if (wanted < entry.skipped && wanted < entry.growingTo && _growing.size() < READ_AHEAD) {
        Queued grown{*texture, {}, wanted};
        StartReading(grown);
        _growing.push_back(std::move(grown));
        // Keeps the next frame from starting the same read again: level 1 then fails 1 < 1, while
        // level 0 still passes. INT_MAX holds nothing back.
        entry.growingTo = wanted;
    }
    return *entry.texture;
}

void TextureStore::Queue(std::span<const Texture* const> textures) {
    for (const Texture* texture : textures) {
        if (texture) QueueAt(*texture, 0);
    }
}

void TextureStore::QueueThumbnails(std::span<const Texture* const> textures) {
    for (const Texture* texture : textures) {
        if (texture && !texture->isRendered) QueueAt(*texture, ThumbnailSkip(*texture));
    }
}

TextureStore::Queued* TextureStore::FindQueued(const Texture& texture) {
    const auto queued = std::ranges::find(_queue, &texture, [](const Queued& each) { return each.source.Get(); });
    return queued == _queue.end() ? nullptr : &*queued;
}

// Returns the waiting request, or null when there is no file to read: the entry is fine enough
// already, or the texture is rendered.
TextureStore::Queued* TextureStore::QueueAt(const Texture& texture, int skipped) {
    const auto found = _entries.find(&texture);
    if (found != _entries.end() && found->second.skipped <= skipped) return nullptr;
    if (texture.isRendered) {
        // Its copy is made once the picture it is copied from has been read with the rest.
        const auto& rendered = static_cast<const RenderTexture&>(texture);
        if (rendered.IsCreated()) QueueAt(*rendered.LastCopy().source, 0);
        if (std::ranges::find(_copies, &texture, &Handle<const Texture>::Get) == _copies.end()) {
            _copies.emplace_back(texture);
        }
        return nullptr;
    }
    Queued* queued = FindQueued(texture);
    if (!queued) return &_queue.emplace_back(Queued{texture, {}, skipped});
    // The finer request wins. A read already under way still serves, since it takes just the path
    // and the skip is applied later, in Take.
    queued->skipped = std::min(queued->skipped, skipped);
    return queued;
}

void TextureStore::ReadAhead(std::span<const Handle<const Texture>> textures) {
    for (const Handle<const Texture>& texture : textures) {
        if (!texture || texture->isRendered) continue;
        if (Queued* queued = QueueAt(*texture, 0)) StartReading(*queued);
    }
}

// Does nothing for a dead texture or a read already started. If the read throws, the exception
// comes out at `levels.get()`.
void TextureStore::StartReading(Queued& queued) {
    if (queued.source && !queued.levels.valid()) {
        queued.levels = std::async(std::launch::async, ReadPictureFile, queued.source->path);
    }
}

// Gives -1 for a texture without an entry and 0 for one loaded whole.
int TextureStore::SkippedLevels(const Texture& texture) const {
    const auto found = _entries.find(&texture);
    return found == _entries.end() ? -1 : found->second.skipped;
}

void TextureStore::LoadQueued(std::size_t limit) {
    // Only a few decoded pictures wait at a time, or a phone would hold them all twice; all at once, every core reads.
    const std::size_t ahead =
        limit > READ_AHEAD ? std::max<std::size_t>(READ_AHEAD, std::thread::hardware_concurrency()) : READ_AHEAD;
    for (; limit > 0 && !_queue.empty(); --limit) {
        // A limit of 1 still keeps up to 6 reads going; SIZE_MAX on 12 cores keeps up to 12. The
        // front request is among them, so unless its texture is dead it has a future to wait on
        // below.
        for (std::size_t index = 0; index < std::min(ahead, _queue.size()); ++index) StartReading(_queue[index]);
        Queued next = std::move(_queue.front());
        _queue.pop_front();
        if (!next.source) continue;
        const auto found = _entries.find(next.source.Get());
        if (found != _entries.end() && found->second.skipped <= next.skipped) continue;
        Entry& entry = _entries[next.source.Get()];
        Take(next.levels.get(), next.skipped, entry);
        // Set last, because `get()` throws when the read failed, and an entry without a source
        // counts as not loaded.
        entry.source = next.source;
    }
    // Copies come after the queue, since a source that is not loaded by then is read on the spot.
    for (const Handle<const Texture>& copy : _copies) {
        if (copy) Load(*copy);
    }
    _copies.clear();
    TakeGrown();
}

void TextureStore::TakeGrown() {
    std::erase_if(_growing, [this](Queued& grown) {
        if (!IsReady(grown.levels)) return false;
        const auto found = _entries.find(grown.source.Get());
        // The texture died, its entry was removed, or a level at least as fine arrived first.
        if (!grown.source || found == _entries.end() || grown.skipped >= found->second.skipped) return true;
        Entry& entry = found->second;
        try {
            Take(grown.levels.get(), grown.skipped, entry);
            // A finer read may still be under way: with `growingTo` at 0 and level 1 just taken,
            // the mark stays. It also stays when `get()` throws, which happens before Take touches
            // the entry.
            if (entry.growingTo >= entry.skipped) entry.growingTo = INT_MAX;
        } catch (const std::exception& failure) {
            // It stays as it is, and is not read again.
            Log::Error("[Render] {}", failure.what());
        }
        return true;
    });
}

// The smallest level is kept in any case: with 3 levels, a skip of 5 is held to 2.
void TextureStore::Take(const std::vector<MipLevel>& levels, int skipped, Entry& entry) {
    entry.skipped = std::min(skipped, static_cast<int>(levels.size()) - 1);
    Upload(std::span(levels).subspan(entry.skipped), entry.texture);
}

TextureStore::Entry& TextureStore::Load(const Texture& texture, int skipped) {
    Entry& entry = _entries[&texture];
    if (!entry.source || entry.skipped > skipped) {
        entry.growingTo = INT_MAX;
        if (texture.isRendered) {
            entry.skipped = 0;
            // Clear texels, in a texture of the right size for Blit to write into.
            Upload(Plain(texture.width, texture.height, 0), entry.texture);
        } else {
            Take(ReadPictureFile(texture.path), skipped, entry);
        }
        entry.source = texture;
    }
    if (texture.isRendered) {
        const auto& rendered = static_cast<const RenderTexture&>(texture);
        // Stores the new version while comparing the old one, so that the same version is not
        // copied on every call.
        const bool isStale = std::exchange(entry.version, rendered.Version()) != rendered.Version();
        // Blit uses `entry.source`, so that must be set by now. It may also come back to Load for
        // the texture it copies from, so `entry` has to stay valid while `_entries` grows.
        if (isStale && rendered.IsCreated()) Blit(rendered.LastCopy(), entry);
    }
    return entry;
}

void TextureStore::Blit(const RenderTexture::Copy& copy, Entry& entry) {
    const GLuint source = Get(copy.source.Get()).Id();
    const glm::ivec2 size(copy.source->width, copy.source->height);
    // The offset counts from the opposite end to the texel rows: offset 0 and scale 0.25 give
    // 0.75, which in a height of 100 is rows 75 to 100.
    const Vec2 from(copy.offset.x, 1 - copy.offset.y - copy.scale.y);
    const glm::ivec2 start = glm::round(from * Vec2(size)), end = glm::round((from + copy.scale) * Vec2(size));
    // The filter reaches one texel beyond the copied ones.
    const glm::ivec2 low = glm::clamp(glm::min(start, end) - 1, glm::ivec2(0), size - 1);
    // For those rows, 74 up to 100 is read. The bound of `low` + 1 leaves at least one texel even
    // when the copied part is empty.
    const glm::ivec2 high = glm::clamp(glm::max(start, end) + 1, low + 1, size);
    MipLevel region{high.x - low.x, high.y - low.y, {}};
    region.texels.resize(std::size_t{CHANNELS} * region.width * region.height);
    {
        const KeptBindings kept;
        Attach(GL_READ_FRAMEBUFFER, _reader, source);
        glReadPixels(low.x, low.y, region.width, region.height, GL_RGBA, GL_UNSIGNED_BYTE, region.texels.data());
        // OpenGL keeps a deleted texture's storage while a framebuffer still holds it, so the
        // reader lets go of it here.
        Attach(GL_READ_FRAMEBUFFER, _reader, 0);
    }
    std::vector<MipLevel> levels{
        Resampled(region, low, start, end, glm::ivec2(entry.source->width, entry.source->height))};
    AddMipLevels(levels);
    // Load made this texture at the same size, so the copy is written into it and no new one is
    // needed.
    SetLevels(levels, *entry.texture, 0);
}

// Removes the entries of dead textures, and of rendered ones that have changed since their last
// copy and are no longer created. QueueAt and LoadQueued judge an entry by `skipped` without
// asking whether its source lives.
void TextureStore::DropDead() {
    std::erase_if(_entries, [](const auto& pair) {
        const Entry& entry = pair.second;
        if (!entry.source || !entry.source->isRendered) return !entry.source;
        const auto& rendered = static_cast<const RenderTexture&>(*entry.source);
        return entry.version != rendered.Version() && !rendered.IsCreated();
    });
}

// Rendered textures stay, used or not. Dropping a request whose read has begun waits for that read
// to end, as a future from std::async does when it is destroyed.
void TextureStore::KeepOnly(std::span<const Texture* const> used) {
    // The keys are plain pointers that are followed below, so those of dead textures must be gone
    // first.
    DropDead();
    std::erase_if(_queue,
                  [&](const Queued& queued) { return std::ranges::find(used, queued.source.Get()) == used.end(); });
    std::erase_if(_entries, [&](const auto& pair) {
        return !pair.first->isRendered && std::ranges::find(used, pair.first) == used.end();
    });
}

}
