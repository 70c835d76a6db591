#pragma once

#include "engine/core/event.h"
#include "engine/scene/object.h"
#include "game/data/catalog/item.h"
#include "game/vantor/health/damageable.h"

namespace Engine {
class Collider;
}

namespace Vantor {
class HealthManager;
}

namespace Orvandel {

class BotQuadIcon;

namespace Games::NextBots {
struct ChaseSettings;
class NextbotChaser;
class NextbotVoice;
}

// One nextbot, as the rest of the game knows it. Its object stands at the bot's feet, and also carries a
// HealthManager, a capsule, a NextbotChaser and a NextbotVoice.
class EnemyManager : public Engine::Component, public Vantor::IDamageable {
public:
    EnemyManager(BotQuadIcon& quadIcon, Engine::Object& catchImage, Engine::Object& healthBar)
        : DislaikImage(catchImage), _quadIcon(quadIcon), _healthBar(healthBar) {}

    void Spawn(ItemPtr look, Engine::Vec3 position, float speed, const Games::NextBots::ChaseSettings& settings);
    void Despawn();
    void KillEnemy();

    // For the bot that caught the player.
    void ShowCatch();
    void Roar();

    void Damage(int value) override;
    void OnCreate() override;

    Engine::Event<Engine::Object&, const ItemPtr&> onDeathBot;
    Engine::Object& DislaikImage;
    ItemPtr Item;
    Games::NextBots::NextbotChaser* Chaser = nullptr;

private:
    BotQuadIcon& _quadIcon;
    Engine::Object& _healthBar;
    Vantor::HealthManager* _health = nullptr;
    Engine::Collider* _capsule = nullptr;
    Games::NextBots::NextbotVoice* _voice = nullptr;
};

}
