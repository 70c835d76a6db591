#pragma once

#include "engine/render/visuals.h"

namespace Orvandel {

namespace Games::NextBots {
class BotIconTextureCache;
}

// Keeps its object turned to the camera about the vertical axis.
class BotBillboard : public Engine::Component {
public:
    static constexpr int EXECUTION_ORDER = 1000;

    void OnLateUpdate() override;
};

// A bot's picture. A look with two icons shows the first to the north, the second to the south, and a mix between.
class BotQuadIcon : public Engine::Component {
public:
    // `blendParam` is how often the picture crosses to the second icon and back in one walk round the bot.
    explicit BotQuadIcon(Engine::QuadRenderer& renderer, float blendParam = 1)
        : _material(renderer.material), _blendParam(blendParam) {}
    void Construct(Games::NextBots::BotIconTextureCache& cache) { _cache = &cache; }

    void Refresh(const Engine::Sprite* icon, const Engine::Sprite* iconTwo);

    void OnLateUpdate() override;

private:
    Engine::Material& _material;
    float _blendParam;
    Games::NextBots::BotIconTextureCache* _cache = nullptr;
    bool _hasSecond = false;
};

}
