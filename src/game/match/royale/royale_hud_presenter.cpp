/*
 * Turns the progress source's events into text for the view.
 */
#include "game/match/royale/royale_hud_presenter.h"

#include "game/match/royale/royale_hud_texts.h"

namespace Orvandel::Games::Royale {

void RoyaleHudPresenter::Initialize() {
    // Leaving here means that ShowTowers, which dereferences the source unchecked, is never
    // reached without one.
    if (!_royale) return _view.Hide();
    _subscriptions += _royale->OnWaveStarted.Subscribe(
        [this](int wave, int bots) { _view.ShowWave(RoyaleHudTexts::Wave(wave, bots)); });
    _subscriptions += _royale->OnTowersChangedEvent.Subscribe([this](Engine::Sender) { ShowTowers(); });
    // Fills the line at once, as the event only reports later changes.
    ShowTowers();
}

void RoyaleHudPresenter::ShowTowers() {
    _view.SetTowers(RoyaleHudTexts::Towers(_royale->TowersDestroyed(), _royale->TowersTotal()));
}

}
