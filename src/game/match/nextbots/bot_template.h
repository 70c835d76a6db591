#pragma once

#include "game/match/nextbots/enemy_manager.h"

namespace Engine {
class ContentNode;
}

namespace Orvandel::Games::NextBots {

struct BotBodySettings {
    static BotBodySettings Read(const Engine::ContentNode& node);

    int maxHealth = 100;
    float height = 2.4f;         // metres; the picture is as wide
    float radius = 0.85f;        // metres; of the capsule that shots hit
    float voiceMinDistance = 4;  // metres; full volume within it
    float voiceMaxDistance = 40;
};

// Makes a bot of the object, which stands at its feet.
EnemyManager& BuildBot(Engine::Object& body, const BotBodySettings& settings);

// The scene's one object that serves all the bots: it has the chosen looks loaded ahead, and shows the deaths.
void BuildBotEffects(Engine::Scene& scene);

}
