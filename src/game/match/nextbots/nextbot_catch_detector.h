#pragma once

#include "engine/inject/container.h"

namespace Engine {
class Clock;
}
namespace Orvandel {
class EnemyManager;
class PlayerControllerManager;
}

namespace Orvandel::Games::NextBots {

struct ChaseSettings;
class ChaseTarget;
class NextbotFleet;

// Lets the first bot that has reached the player catch him or hurt him. It ticks after the fleet.
class NextbotCatchDetector final : public Engine::ITickable {
public:
    NextbotCatchDetector(NextbotFleet& fleet, ChaseTarget& target, const Engine::Clock& clock)
        : _fleet(fleet), _target(target), _clock(clock) {}

    void Tick() override;

private:
    static constexpr const char* CAUGHT_LOG = "[Nextbots] Игрок пойман";

    EnemyManager* FirstInReach(const ChaseSettings& settings) const;
    static void Catch(EnemyManager& bot, PlayerControllerManager& manager);
    void Hit(EnemyManager& bot, PlayerControllerManager& manager, const ChaseSettings& settings);

    NextbotFleet& _fleet;
    ChaseTarget& _target;
    const Engine::Clock& _clock;
};

}
