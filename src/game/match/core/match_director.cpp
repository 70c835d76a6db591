/*
 * Drives a match from warm-up to payout by steering a MatchFlow and passing on its phase changes.
 * Tick waits for the mode to be activated, enters the warm-up, and from then on advances the flow.
 */
#include "game/match/core/match_director.h"

#include "engine/core/clock.h"
#include "game/app/loading/loading_screen_service.h"
#include "game/match/core/match_settings.h"
#include "game/match/modes/game_scene_controller.h"
#include "game/match/nextbots/enemy_manager.h"
#include "game/player/health/player_controller_manager.h"

namespace Orvandel::Games::Match {

using Engine::Sender;

MatchDirector::MatchDirector(IGameModeRules& rules, const MatchSettings& settings,
                             const GameSceneController& sceneController, PlayerControllerManager& player,
                             MatchRewardService& rewards, Loading::LoadingScreenService& loading,
                             const Engine::Clock& clock)
    : _rules(rules),
      _sceneController(sceneController),
      _rewards(rewards),
      _loading(loading),
      _clock(clock),
      _flow(rules, settings.CountdownSeconds) {
    _subscriptions += _flow.OnPhaseChangedEvent.Subscribe([this](Sender sender) { OnFlowPhaseChanged(sender); });
    _subscriptions += player.OnPlayerCaughtEvent.Subscribe([this](EnemyManager* bot) { OnPlayerCaught(bot); });
}

void MatchDirector::Tick() {
    if (_flow.IsWarmUpEntered()) {
        _flow.Advance(this, _clock.DeltaTime());
    } else {
        TryEnterWarmUp();
    }
}

void MatchDirector::TryEnterWarmUp() {
    if (!_sceneController.IsModeActivated()) return;
    // The first tick with the mode active makes the count 1 and waits; the second makes it 2 and
    // enters the warm-up.
    if (++_ticksSinceModeActivated >= WARM_UP_ENTER_TICKS) _flow.TryEnterWarmUp(this);
}

void MatchDirector::OnPlayerCaught(EnemyManager* bot) {
    // A catch after the end is dropped, so _catcher keeps what it held when the match ended.
    if (Phase() == MatchPhase::Results) return;
    _isPlayerCaught = true;
    _catcher = bot;
    // Refused during the warm-up; the flag set above lets OnFlowPhaseChanged try again once play
    // begins.
    _flow.TryEnd(this, MatchEndReason::Caught);
}

// After a catch in the warm-up, the call for Playing tells the listeners first and then ends the
// match, which runs this method again, nested, for Results. There TryEnd returns false, so the
// nesting stops.
void MatchDirector::OnFlowPhaseChanged(Sender sender) {
    if (Phase() == MatchPhase::Results) Settle();
    if (Phase() == MatchPhase::WarmUp) {
        _loading.TryReport(this, Loading::LoadingSteps::BOTS_SPAWNED_PROGRESS, Loading::LoadingSteps::BOTS_SPAWN_LABEL);
        _loading.Hide(this);
    }
    OnPhaseChangedEvent.Raise(sender);

    // A player is caught only once, so one who was caught before play could never lose this match, nor move in it.
    if (_isPlayerCaught) _flow.TryEnd(this, MatchEndReason::Caught);
}

void MatchDirector::Settle() {
    const int score = Score();
    // The cast drops the fraction, so 75.9 seconds of play are paid as 75.
    _result = {EndReason(), score, MatchReward::FromScore(score, static_cast<int>(PlayingSeconds()))};
    _rewards.TryGrant(this, _result.Reward);
}

}
