/*
 * Declares the presenter that links the match's end to the results view. Initialize subscribes to
 * the view, the director and the exit flow, Tick serves the wait after a catch, and Dispose drops
 * the subscriptions.
 */
#pragma once

#include <optional>

#include "game/match/core/match_director.h"
#include "game/match/exit/match_exit_flow.h"

namespace Engine {
class Random;
}

namespace Orvandel {
class DeathSequenceManager;
}

namespace Orvandel::Games::Match {

class MatchResultsView;

// Shows the results after the caught camera, or at once for a win, and leaves by their buttons.
class MatchResultsPresenter final : public Engine::IInitializable,
                                    public Engine::ITickable,
                                    public Engine::IDisposable {
public:
    // Stores references alone, so the arguments must outlive the presenter; no work happens before
    // Initialize.
    MatchResultsPresenter(MatchDirector& director, const MatchRewardService& rewards,
                          const DeathSequenceManager& deathSequence, MatchExitFlow& exitFlow,
                          const MatchSettings& settings, const Engine::Clock& clock, Engine::Random& random,
                          MatchResultsView& view)
        : _director(director),
          _rewards(rewards),
          _deathSequence(deathSequence),
          _exitFlow(exitFlow),
          _settings(settings),
          _clock(clock),
          _random(random),
          _view(view) {}

    void Initialize() override;
    void Tick() override;
    // The handlers capture `this`, so none may outlast the presenter.
    void Dispose() override { _subscriptions.Clear(); }

private:
    void OnPhaseChanged();
    void Show();
    // Locks the buttons first, so a second click can't ask for another exit while one is under
    // way.
    void Leave(MatchExitTarget target);

    MatchDirector& _director;
    const MatchRewardService& _rewards;
    const DeathSequenceManager& _deathSequence;
    MatchExitFlow& _exitFlow;
    const MatchSettings& _settings;
    const Engine::Clock& _clock;
    Engine::Random& _random;
    MatchResultsView& _view;
    std::optional<double> _revealDeadline;  // real time; set while the caught camera is awaited
    Engine::Subscriptions _subscriptions;
};

}
