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
    _widget.GetObject().SetActive(_isUiBoostShown);
    if (!hasBoost) return;

    _boost = boost;
    _charge->TryEquip(this, item->info().icon(), boost->Cooldown());
    _charge->OnBoostChargeChangedEvent.Listen(*this, [this](Engine::Sender) {
        if (_charge->IsReady() && !_gate->IsBlocked()) PlayMatchSound(GetWorld(), "boost-ready");
    });
    if (!_isUiBoostShown) return;

    _widget.Refresh(*item);
    _widget.SetKeyHintVisible(true);
    _widget.Clicked.Listen(*this, [this] {
        if (!_gate->IsBlocked()) TryActivate();
    });
}

void GetBoost::OnUpdate() {
    if (_input->ConsumePressed(PlayerButtons::Boost)) TryActivate();
    if (_isUiBoostShown) _widget.ShowCharge(_charge->Charge(), _charge->IsReady());
}

void GetBoost::TryActivate() {
    if (!_boost || !_charge->TrySpend(this)) return;
    _boost->ApplyBoost(_player);
    PlayMatchSound(GetWorld(), "boost");
}

}
