/*
 * Declares the service that listens to the fleet's kills between Initialize and Dispose and turns
 * some of them into loot.
 */
#pragma once

#include "engine/core/event.h"
#include "game/match/loot/loot_collector.h"

namespace Engine {
class Scene;
}
namespace Orvandel {
class EnemyManager;
}
namespace Orvandel::Games::NextBots {
class NavMeshQuery;
class NextbotFleet;
}

namespace Orvandel::Games::Royale {

// Rolls for a drop at every kill, and puts it on walkable ground near the player.
class LootDropService final : public Engine::IInitializable, public Engine::IDisposable {
public:
    LootDropService(NextBots::NextbotFleet& fleet, NextBots::NavMeshQuery& nav, Engine::Scene& scene,
                    const ILootReceiver& receiver, const LootSettings& settings)
        : _fleet(fleet), _nav(nav), _scene(scene), _receiver(receiver), _settings(settings) {}

    // Kills before this call drop nothing, as the constructor only stores references.
    void Initialize() override;
    void Dispose() override { _kills.Reset(); }

private:
    void OnBotKilled(const EnemyManager& bot);
    Engine::Vec3 PlaceFor(Engine::Vec3 botPosition);
    // `position` is meant to be used only when the result is true.
    bool TrySnapToNavMesh(Engine::Vec3 point, Engine::Vec3& position);

    // These five are borrowed and have to outlive the service.
    NextBots::NextbotFleet& _fleet;
    NextBots::NavMeshQuery& _nav;
    Engine::Scene& _scene;
    const ILootReceiver& _receiver;
    const LootSettings& _settings;
    // Its handler captures `this`, so it must be reset before the service goes away.
    Engine::Subscription _kills;
};

}
