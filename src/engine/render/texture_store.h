#pragma once

#include <climits>
#include <deque>
#include <future>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/gl_texture.h"
#include "engine/render/picture_file.h"
#include "engine/render/render_texture.h"

namespace Engine {

// The pictures in video memory: premultiplied, with mip levels, their top row first.
class TextureStore {
public:
    TextureStore();
    TextureStore(const TextureStore&) = delete;
    TextureStore& operator=(const TextureStore&) = delete;
    ~TextureStore();

    // The largest side that a picture kept for lists has, until the interface shows it larger.
    static constexpr int THUMBNAIL_SIDE = 256;

    // Loads it whole if need be, and throws when its file cannot be read. Null gives plain white.
    const GlTexture& Get(const Texture* texture);
    // For the interface, which samples no level finer than `finestLevel`. A thumbnail that is too coarse for it is
    // drawn meanwhile, while another thread reads the picture again down to that level.
    const GlTexture& GetForInterface(const Texture* texture, int finestLevel);

    // Pictures to load ahead of need. Other threads decode them; LoadQueued takes in the next few, makes the copies
    // queued, from their pictures once those are read, and takes in the larger levels for thumbnails that have come
    // to be shown large.
    void Queue(std::span<const Texture* const> textures);
    void QueueThumbnails(std::span<const Texture* const> textures);
    // Queues them whole, and has other threads decode them now, without waiting for them.
    void ReadAhead(std::span<const Handle<const Texture>> textures);
    void LoadQueued(std::size_t limit);

    // The levels left out of the picture's texture; -1 when it is not loaded.
    int SkippedLevels(const Texture& texture) const;

    // Frees what was destroyed or released.
    void DropDead();

    // Render textures are kept too: their owners decide.
    void KeepOnly(std::span<const Texture* const> used);

private:
    struct Entry {
        Handle<const Texture> source;
        std::optional<GlTexture> texture;
        std::uint32_t version = 0;
        int skipped = 0;
        int growingTo = INT_MAX;
    };

    struct Queued {
        Handle<const Texture> source;
        std::future<std::vector<MipLevel>> levels;
        int skipped = 0;
    };

    // Null when it needs no reading.
    Queued* QueueAt(const Texture& texture, int skipped);
    Queued* FindQueued(const Texture& texture);
    void StartReading(Queued& queued);
    // Uploads the levels from `skipped` on.
    void Take(const std::vector<MipLevel>& levels, int skipped, Entry& entry);
    Entry& Load(const Texture& texture, int skipped = 0);
    void TakeGrown();
    void Blit(const RenderTexture::Copy& copy, Entry& entry);

    std::map<const Texture*, Entry> _entries;
    std::deque<Queued> _queue;
    std::vector<Queued> _growing;
    std::vector<Handle<const Texture>> _copies;
    GlTexture _white;
    unsigned _reader = 0;
};

}
