#pragma once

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

    // Loads it if need be, and throws when its file cannot be read. Null gives plain white.
    const GlTexture& Get(const Texture* texture);

    // Pictures to load ahead of need. Other threads decode them; LoadQueued takes in the next few.
    void Queue(std::span<const Texture* const> textures);
    void LoadQueued(std::size_t limit);

    // Frees what was destroyed or released.
    void DropDead();

    // Render textures are kept too: their owners decide.
    void KeepOnly(std::span<const Texture* const> used);

private:
    struct Entry {
        Handle<const Texture> source;
        std::optional<GlTexture> texture;
        std::uint32_t version = 0;
    };

    struct Queued {
        Handle<const Texture> source;
        std::future<std::vector<MipLevel>> levels;
    };

    Entry& Load(const Texture& texture);
    void Blit(const RenderTexture::Copy& copy, Entry& entry);

    std::map<const Texture*, Entry> _entries;
    std::deque<Queued> _queue;
    GlTexture _white;
    unsigned _reader = 0;
};

}
