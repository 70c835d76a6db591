/*
 * Declares the link between the match director and the start screen. It talks to the view through
 * an interface, so the logic doesn't depend on the widgets.
 */
#pragma once

#include "game/app/settings/control_scheme.h"
#include "game/data/inventory/game_inventory.h"
#include "game/match/exit/match_start_exit.h"

namespace Orvandel::Games::Match {

class IMatchStartView;

class MatchStartPresenter final : public Engine::IInitializable, public Engine::ITickable, public Engine::IDisposable {
public:
    MatchStartPresenter(MatchDirector& director, MatchStartExit& startExit,
                        const Platform::ControlSchemeService& scheme,
                        const Inventory::IEquippedBoostSource& equippedBoost, IMatchStartView& view)
        : _director(director), _startExit(startExit), _scheme(scheme), _equippedBoost(equippedBoost), _view(view) {}

    void Initialize() override;
    void Tick() override;
    /* Drops the handlers, which capture `this` and may not outlast the presenter. */
    void Dispose() override { _subscriptions.Clear(); }

private:
    /* Below what a countdown shows, so the first number counts as a change. */
    static constexpr int NO_NUMBER = -1;

    void OnGoClicked();
    void OnPhaseChanged();

    MatchDirector& _director;
    MatchStartExit& _startExit;
    const Platform::ControlSchemeService& _scheme;
    const Inventory::IEquippedBoostSource& _equippedBoost;
    IMatchStartView& _view;
    int _shownNumber = NO_NUMBER;
    Engine::Subscriptions _subscriptions;
};

}
