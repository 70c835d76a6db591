/*
 * On each tick it finds a bot whose catch cylinder holds the player's feet, has CatchRules judge
 * the contact, and carries out the verdict. Until the fleet has settings, or if the player has no
 * manager, it does nothing.
 */
#include "game/match/nextbots/nextbot_catch_detector.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "game/match/nextbots/chase_rules.h"
#include "game/match/nextbots/chase_target.h"
#include "game/match/nextbots/nextbot_fleet.h"
#include "game/player/health/player_controller_manager.h"

namespace Orvandel::Games::NextBots {

void NextbotCatchDetector::Tick() {
    const ChaseSettings* settings = _fleet.Settings();
    PlayerControllerManager* manager = _target.Manager();
    if (!settings || !manager) return;

    EnemyManager* bot = FirstInReach(*settings);
    const CatchVerdict verdict = CatchRules::Decide(_fleet.State(), _clock.TimeScale() <= 0, manager->IsDead(),
                                                    manager->IsInvulnerable(), bot != nullptr, settings->CatchPolicy);
    // The bot can't be null here or below: without one in reach the verdict is None.
    if (verdict == CatchVerdict::Catch) Catch(*bot, *manager);
    if (verdict == CatchVerdict::Damage) Hit(*bot, *manager, *settings);
}

// The first in the fleet's order, which need not be the nearest.
EnemyManager* NextbotCatchDetector::FirstInReach(const ChaseSettings& settings) const {
    const Engine::Vec3 feet = _target.Feet();
    for (const auto& bot : _fleet.Alive()) {
        if (ChaseRules::IsWithinReach(bot->GetObject().Position(), feet, settings.CatchRadius, settings.CatchHeight)) {
            return bot.Get();
        }
    }
    return nullptr;
}

void NextbotCatchDetector::Catch(EnemyManager& bot, PlayerControllerManager& manager) {
    bot.ShowCatch();
    Engine::Log::Info("{}", CAUGHT_LOG);
    manager.PlayerCaught(&bot);
}

void NextbotCatchDetector::Hit(EnemyManager& bot, PlayerControllerManager& manager, const ChaseSettings& settings) {
    Vantor::HealthManager* health = _target.Health();
    if (!health) return;

    // Comes before the damage, so that the attacker is registered by the time a hit turns out to
    // be fatal.
    manager.RegisterAttacker(&bot);
    health->Damage(settings.ContactDamage);
    // ShowCatch roars as well, so the bot is heard whether or not he survives.
    if (manager.IsDead()) return bot.ShowCatch();
    // While this lasts the verdict is None, which keeps a bot that stays in contact from hurting
    // him on every tick.
    manager.GrantInvulnerability(settings.HitInvulnerabilitySeconds);
    bot.Roar();
}

}
