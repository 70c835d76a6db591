/*
 * Holds the rule for when a part of the HUD shows, and two presenters. The first applies the rule
 * to its views and the input HUD on every phase or pause event. The second compares the score on
 * each tick instead, so it has no subscriptions to clear.
 */
#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "game/app/settings/control_scheme.h"
#include "game/match/core/match_director.h"
#include "game/match/pause/match_pause_service.h"

namespace Orvandel::Games::Player::Input {
class PlayerHudInputView;
}

namespace Orvandel::Games::Match {

class MatchHudVisibilityView;
class MatchScoreHudView;

namespace MatchHudRules {

/* A group listed for Shoot shows while a Shoot match is being played, and hides when it is paused,
   when it ends, or in Run. An empty list passes every mode. */
inline bool IsVisible(MatchPhase phase, bool isPaused, GameMode mode, std::span<const GameMode> onlyInModes) {
    return phase == MatchPhase::Playing && !isPaused &&
           (onlyInModes.empty() || std::ranges::count(onlyInModes, mode) > 0);
}

}

class MatchHudVisibilityPresenter final : public Engine::IInitializable, public Engine::IDisposable {
public:
    using Views = std::vector<MatchHudVisibilityView*>;

    MatchHudVisibilityPresenter(IMatchPhaseSource& phase, MatchPauseService& pause, const Views& views,
                                Player::Input::PlayerHudInputView& hud, const Platform::ControlSchemeService& scheme)
        : _phase(phase), _pause(pause), _views(views), _hud(hud), _scheme(scheme) {}

    void Initialize() override;
    /* The subscribed callbacks hold this presenter's address, so they must end before it does. */
    void Dispose() override { _subscriptions.Clear(); }

private:
    void Refresh();

    IMatchPhaseSource& _phase;
    MatchPauseService& _pause;
    /* A reference and not a copy: the vector must outlive the presenter, and a view added to it
       later takes part from the next Refresh. */
    const Views& _views;
    Player::Input::PlayerHudInputView& _hud;
    const Platform::ControlSchemeService& _scheme;
    Engine::Subscriptions _subscriptions;
};

class MatchScoreHudPresenter final : public Engine::IInitializable, public Engine::ITickable {
public:
    MatchScoreHudPresenter(const MatchDirector& director, MatchScoreHudView& view) : _director(director), _view(view) {}

    /* Tick would not write the first line, as a score of 0 equals the initial _shownScore. */
    void Initialize() override { Show(0); }
    void Tick() override;

private:
    void Show(int score);

    const MatchDirector& _director;
    MatchScoreHudView& _view;
    int _shownScore = 0;
    std::string _shownLine;
};

}
