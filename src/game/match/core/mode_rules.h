#pragma once

#include <memory>

#include "game/match/core/match_phase.h"

namespace Engine {
class Container;
}

namespace Orvandel {
class EnemyManager;
class GameSceneController;
class RoyaleManager;
}

namespace Orvandel::Session {
class GameSessionService;
}

namespace Orvandel::Games::NextBots {
class NextbotFleet;
}

namespace Orvandel::Games::Match {

// Scores the whole seconds survived.
class RunRules final : public IGameModeRules {
public:
    GameMode Mode() const override { return GameMode::Run; }
    bool WantsPhaseEnd() const override { return false; }
    void OnPhaseEnter(MatchPhase) override {}
    int GetScore(float playingSeconds) const override { return static_cast<int>(playingSeconds); }
};

namespace ShootScoring {

constexpr int PointsFor(TypeRare rare) {
    return static_cast<int>(rare) + 1;
}

}

// Scores the bots killed during play, the rarer the higher.
class ShootRules final : public IGameModeRules {
public:
    explicit ShootRules(NextBots::NextbotFleet& fleet);

    GameMode Mode() const override { return GameMode::Shoot; }
    bool WantsPhaseEnd() const override { return false; }
    void OnPhaseEnter(MatchPhase phase) override { _phase = phase; }
    int GetScore(float) const override { return _score; }

private:
    void OnBotKilled(const EnemyManager& bot);

    MatchPhase _phase = MatchPhase::WarmUp;
    int _score = 0;
    Engine::Subscription _botKilled;
};

// Scores the silver earned on the towers, and is won when the last one falls.
class RoyaleRules final : public IGameModeRules {
public:
    explicit RoyaleRules(RoyaleManager& royale) : _royale(royale) {}

    GameMode Mode() const override { return GameMode::Royale; }
    bool WantsPhaseEnd() const override;
    void OnPhaseEnter(MatchPhase phase) override;
    int GetScore(float playingSeconds) const override;

private:
    RoyaleManager& _royale;
};

// Makes the rules of the mode that the scene runs in. It asks the container only for what that mode needs.
class MatchRulesFactory {
public:
    MatchRulesFactory(Engine::Container& container, const Session::GameSessionService& session,
                      const GameSceneController& sceneController)
        : _container(container), _session(session), _sceneController(sceneController) {}

    std::unique_ptr<IGameModeRules> Create() const;

private:
    Engine::Container& _container;
    const Session::GameSessionService& _session;
    const GameSceneController& _sceneController;
};

}
