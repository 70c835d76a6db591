#pragma once

#include "game/match/effects/world_bar.h"

namespace Vantor {

// Shows a bot's health on its bar, and kills the bot when that runs out.
class EnemyStats : public Engine::Component {
public:
    explicit EnemyStats(Orvandel::WorldBar& healthBar) : _healthBar(healthBar) {}

    void OnCreate() override;

private:
    Orvandel::WorldBar& _healthBar;
};

}
