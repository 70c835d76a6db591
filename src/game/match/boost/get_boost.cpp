/*
 * Turns a button press or a click on the widget into one spend of charge followed by the boost
 * itself. OnStart looks up the equipped boost and registers its cooldown with the charge service.
 * Both triggers then meet in TryActivate, while OnUpdate copies the charge to the widget.
 * Construct has to run before OnStart, which uses the pointers it stores.
 */
#include "game/match/boost/get_boost.h"

#include "game/match/core/match_sounds.h"

namespace Orvandel {

using namespace Games::Player::Input;
using Games::Match::PlayMatchSound;

void GetBoost::Construct(PlayerInputSource& input, const PlayerControlsGate& gate,
                         const Platform::ControlSchemeService& scheme, const Inventory::IEquippedBoostSource& equipped,
                         Games::Boost::BoostChargeService& charge) {
    _input = &input;
    _gate = &gate;
    _scheme = &scheme;
    _equipped = &equipped;
    _charge = &charge;
}

void GetBoost::OnStart() {
    ItemPtr item;
    const BoostBase* boost = nullptr;
    const bool hasBoost = _equipped->TryGetEquippedBoost(item, boost);
    _isUiBoostShown = hasBoost && _scheme->IsDesktop();
    ui_boost.GetObject().SetActive(_isUiBoostShown);
    if (!hasBoost) return;

    _boost = boost;
    _charge->TryEquip(this, item->info().icon(), boost->Cooldown());
    _charge->OnBoostChargeChangedEvent.Listen(*this, [this](Engine::Sender) {
        if (_charge->IsReady() && !_gate->IsBlocked()) PlayMatchSound(GetWorld(), "sounds/match/boost-ready");
    });
    if (!_isUiBoostShown) return;

    ui_boost.Refresh(*item);
    ui_boost.SetKeyHintVisible(true);
    ui_boost.Clicked.Listen(*this, [this] { OnUiBoostClicked(); });
}

void GetBoost::OnUiBoostClicked() {
    // A click does not come through _input, so the gate is asked here.
    if (!_gate->IsBlocked()) TryActivate();
}

void GetBoost::OnUpdate() {
    if (_input->ConsumePressed(PlayerButtons::Boost)) TryActivate();
    if (_isUiBoostShown) ui_boost.ShowCharge(_charge->Charge(), _charge->IsReady());
}

void GetBoost::TryActivate() {
    // The null test comes first, so no charge is spent when no boost is equipped.
    if (!_boost || !_charge->TrySpend(this)) return;
    _boost->ApplyBoost(Player);
    PlayMatchSound(GetWorld(), "sounds/match/boost");
}

}
