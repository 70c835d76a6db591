#include "game/match/nextbots/enemy_stats.h"

#include "game/match/nextbots/enemy_manager.h"
#include "game/vantor/health/health_manager.h"

namespace Vantor {

// Not at its start: a bot shot dead in the frame in which it was made would walk on for ever.
void EnemyStats::OnCreate() {
    auto& health = GetObject().Require<HealthManager>();
    auto& bot = GetObject().Require<Orvandel::EnemyManager>();
    const auto updateBar = [this, &health] { _healthBar.Show(health.Health(), health.maxHealth); };
    health.OnDamage.Listen(*this, updateBar);
    health.OnRestore.Listen(*this, updateBar);
    health.OnDeath.Listen(*this, [&bot] { bot.KillEnemy(); });
    updateBar();
}

}
