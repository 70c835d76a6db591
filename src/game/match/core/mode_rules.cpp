/*
 * Holds the parts of the mode rules that need the bots or the towers, and chooses which rules a
 * match gets. ShootRules keeps its own score from kill events, while RoyaleRules keeps none and
 * asks the RoyaleManager.
 */
#include "game/match/core/mode_rules.h"

#include "game/app/session/game_session_service.h"
#include "game/data/catalog/game_menu_info.h"
#include "game/match/modes/game_scene_controller.h"
#include "game/match/nextbots/enemy_manager.h"
#include "game/match/nextbots/nextbot_fleet.h"
#include "game/match/royale/royale_manager.h"

namespace Orvandel::Games::Match {

ShootRules::ShootRules(NextBots::NextbotFleet& fleet)
    : _botKilled(fleet.OnBotKilledEvent.Subscribe([this](EnemyManager& bot) { OnBotKilled(bot); })) {}

void ShootRules::OnBotKilled(const EnemyManager& bot) {
    // Kills outside play and bots without an Item score nothing. A rarity with the value 0 gives 1
    // point, one with the value 3 gives 4.
    if (_phase == MatchPhase::Playing && bot.Item) _score += ShootScoring::PointsFor(bot.Item->info().typeRare());
}

bool RoyaleRules::WantsPhaseEnd() const {
    return _royale.AreAllTowersDestroyed();
}

void RoyaleRules::OnPhaseEnter(MatchPhase phase) {
    // The waves run only between these two calls, so both phases have to reach the rules.
    if (phase == MatchPhase::Playing) _royale.BeginWaves();
    if (phase == MatchPhase::Results) _royale.StopWaves();
}

int RoyaleRules::GetScore(float) const {
    return _royale.CurrentSilver();
}

// The scene controller has not been given the session yet when the container makes the rules.
std::unique_ptr<IGameModeRules> MatchRulesFactory::Create() const {
    // The selected map decides the mode; without one, the scene's default does.
    switch (_session.HasSelectedMap() ? _session.SelectedMap()->GameMode() : _sceneController.DefaultMode()) {
        case GameMode::Royale: return std::make_unique<RoyaleRules>(_container.Resolve<RoyaleManager>());
        case GameMode::Shoot: return std::make_unique<ShootRules>(_container.Resolve<NextBots::NextbotFleet>());
        default: return std::make_unique<RunRules>();
    }
}

}
