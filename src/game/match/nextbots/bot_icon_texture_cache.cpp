/*
 * Gives each sprite a texture of its own, made at the first request and shared by later ones. The
 * cache owns the textures, so a pointer it returned is valid only until Dispose.
 */
#include "game/match/nextbots/bot_icon_texture_cache.h"

#include <algorithm>

namespace Orvandel::Games::NextBots {

using namespace Engine;

namespace {

constexpr const char* TEXTURE_NAME_PREFIX = "BotIcon_";

}

const Texture* BotIconTextureCache::GetCleanTexture(const Sprite* sprite) {
    if (!sprite || !sprite->texture) return nullptr;
    // Inserts an empty entry for a sprite not seen before, which the next step fills.
    std::unique_ptr<RenderTexture>& texture = _textures[sprite];
    if (!texture) {
        // A side that rounds to 0, such as 0.3, is raised to 1, since a texture cannot be empty.
        texture = std::make_unique<RenderTexture>(TEXTURE_NAME_PREFIX + sprite->name,
                                                  std::max(1, RoundToInt(sprite->rect.width)),
                                                  std::max(1, RoundToInt(sprite->rect.height)));
    }
    // Tested at each request, so a texture that is no longer created is drawn again in the same
    // object, and earlier pointers to it still hold.
    if (!texture->IsCreated()) Blit(*sprite, *texture);
    return texture.get();
}

void BotIconTextureCache::Blit(const Sprite& sprite, RenderTexture& target) {
    const Vec2 size(sprite.texture->width, sprite.texture->height);
    // Scale and offset are fractions of the whole texture: a 64 by 64 sprite at (128, 0) in a 256
    // by 256 texture gives (0.25, 0.25) and (0.5, 0).
    target.Blit(*sprite.texture, sprite.rect.Size() / size, sprite.rect.Min() / size);
}

}
