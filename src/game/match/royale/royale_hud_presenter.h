/*
 * Defines what a royale HUD view must do, and the presenter that drives one, subscribed from
 * Initialize until Dispose.
 */
#pragma once

#include <string_view>

#include "engine/inject/container.h"
#include "game/match/royale/royale_progress_source.h"

namespace Orvandel::Games::Royale {

class IRoyaleHudView {
public:
    virtual void ShowWave(std::string_view text) = 0;
    virtual void SetTowers(std::string_view text) = 0;
    virtual void Hide() = 0;

protected:
    // Protected and not virtual, so nobody can delete a view through this interface.
    ~IRoyaleHudView() = default;
};

class RoyaleHudPresenter final : public Engine::IInitializable, public Engine::IDisposable {
public:
    // Without a source the HUD is hidden.
    RoyaleHudPresenter(IRoyaleHudView& view, IRoyaleProgressSource* royale) : _view(view), _royale(royale) {}

    void Initialize() override;
    void Dispose() override { _subscriptions.Clear(); }

private:
    void ShowTowers();

    IRoyaleHudView& _view;
    // May be null, and only Initialize checks it.
    IRoyaleProgressSource* _royale;
    Engine::Subscriptions _subscriptions;
};

}
