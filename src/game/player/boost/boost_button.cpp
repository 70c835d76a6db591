/*
 * Draws the boost button from the state of the charge service. Equipping, spending and refilling
 * arrive as events and redraw everything, while the gradual refill raises no event and is polled
 * each tick. Both paths end in `ShowChargeIfChanged`, which leaves the view alone when nothing
 * visible has changed.
 */
#include "game/player/boost/boost_button.h"

#include "engine/scene/object.h"

namespace Orvandel::Games::Player::Input {

void BoostButtonView::SetVisible(bool isVisible) {
    GetObject().SetActive(isVisible);
}

void BoostButtonView::SetCharge(float charge, bool isReady) {
    constexpr Engine::Color COOLDOWN_TINT{COOLDOWN_SHADE, COOLDOWN_SHADE, COOLDOWN_SHADE, COOLDOWN_ALPHA};
    _charge.fillAmount = charge;
    // The tint multiplies the stored ready colour, never the current one, so repeated cooldown
    // frames do not darken the button further.
    _background.color = isReady ? _readyColor : _readyColor * COOLDOWN_TINT;
}

void BoostButtonPresenter::Initialize() {
    _chargeChanged = _charge.OnBoostChargeChangedEvent.Subscribe([this](Engine::Sender) { Render(); });
    Render();
}

void BoostButtonPresenter::Render() {
    _view.SetVisible(_charge.IsEquipped());
    if (_charge.IsEquipped()) _view.SetIcon(_charge.Icon());
    ShowChargeIfChanged();
}

void BoostButtonPresenter::ShowChargeIfChanged() {
    if (!_charge.IsEquipped()) return;
    const float charge = _charge.Charge();
    const bool isReady = _charge.IsReady();
    // Readiness is compared on its own, because a charge just short of full can pass as equal to
    // the full one while `isReady` flips.
    if (_shownCharge && isReady == _isShownReady && Engine::Approximately(charge, *_shownCharge)) return;
    _shownCharge = charge;
    _isShownReady = isReady;
    _view.SetCharge(charge, isReady);
}

}
