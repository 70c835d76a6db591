#pragma once

#include "engine/inject/container.h"
#include "game/match/core/match_flow.h"
#include "game/match/core/match_reward.h"

namespace Engine {
class Clock;
}

namespace Orvandel {
class EnemyManager;
class GameSceneController;
class PlayerControllerManager;
}

namespace Orvandel::Loading {
class LoadingScreenService;
}

namespace Orvandel::Games::Match {

struct MatchSettings;

struct MatchResult {
    MatchEndReason Reason = MatchEndReason::Caught;
    int Score = 0;
    MatchReward Reward;
};

// Runs the one match of a map scene, scores it and has it paid.
class MatchDirector final : public IMatchPhaseSource, public Engine::ITickable, public Engine::IDisposable {
public:
    // By the second tick after the mode was switched on, its spawner has put the bots on the map.
    static constexpr int WARM_UP_ENTER_TICKS = 2;

    MatchDirector(IGameModeRules& rules, const MatchSettings& settings, const GameSceneController& sceneController,
                  PlayerControllerManager& player, MatchRewardService& rewards, Loading::LoadingScreenService& loading,
                  const Engine::Clock& clock);

    MatchPhase Phase() const override { return _flow.Phase(); }
    MatchEndReason EndReason() const override { return _flow.EndReason(); }
    GameMode Mode() const override { return _rules.Mode(); }
    float PlayingSeconds() const override { return _flow.PlayingSeconds(); }
    bool IsWarmUpEntered() const { return _flow.IsWarmUpEntered(); }
    bool IsCountingDown() const { return _flow.IsCountingDown(); }
    float CountdownSecondsLeft() const { return _flow.CountdownSecondsLeft(); }
    int Score() const { return _rules.GetScore(PlayingSeconds()); }

    // Null when no bot had a hand in the catch.
    EnemyManager* Catcher() const { return _catcher.Get(); }
    // Set, and paid, before any listener hears of Results.
    const MatchResult& Result() const { return _result; }

    bool TryStartPlaying(Engine::Sender sender) { return _flow.TryStartPlaying(sender); }
    bool TryEnd(Engine::Sender sender, MatchEndReason reason) { return _flow.TryEnd(sender, reason); }

    void Tick() override;
    void Dispose() override { _subscriptions.Clear(); }

private:
    void TryEnterWarmUp();
    void OnPlayerCaught(EnemyManager* bot);
    void OnFlowPhaseChanged(Engine::Sender sender);
    void Settle();

    IGameModeRules& _rules;
    const GameSceneController& _sceneController;
    MatchRewardService& _rewards;
    Loading::LoadingScreenService& _loading;
    const Engine::Clock& _clock;
    MatchFlow _flow;
    int _ticksSinceModeActivated = 0;
    bool _isPlayerCaught = false;
    Engine::Handle<EnemyManager> _catcher;
    MatchResult _result;
    Engine::Subscriptions _subscriptions;
};

}
