#pragma once

#include <map>
#include <memory>

#include "engine/inject/container.h"
#include "engine/render/render_texture.h"

namespace Orvandel::Games::NextBots {

// Cuts each look's sprite out of its texture once, for all the bots that wear it.
class BotIconTextureCache final : public Engine::IDisposable {
public:
    // Null for a missing sprite, or one without a texture.
    const Engine::Texture* GetCleanTexture(const Engine::Sprite* sprite);

    void Dispose() override { _textures.clear(); }

private:
    static void Blit(const Engine::Sprite& sprite, Engine::RenderTexture& target);

    std::map<const Engine::Sprite*, std::unique_ptr<Engine::RenderTexture>> _textures;
};

}
