/*
 * Keeps the touch controls in step with the loadout, through its events and a first look at its
 * present state.
 */
#include "game/player/weapons/weapon_touch_presenters.h"

#include "game/player/touch/player_hud_input_view.h"
#include "game/player/weapons/player_loadout.h"

namespace Orvandel::Games::Player {

void WeaponSwitchIconPresenter::Initialize() {
    const auto show = [this](Engine::Sender) { ShowCurrentSlot(); };
    _subscriptions += _weaponSwitch.OnWeaponSwitchedEvent.Subscribe(show);
    _subscriptions += _loadout.OnLoadoutAppliedEvent.Subscribe(show);
    if (_loadout.IsApplied()) ShowCurrentSlot();
}

void Input::ControlsHudLayoutPresenter::Initialize() {
    _applied = _loadout.OnLoadoutAppliedEvent.Subscribe([this](Engine::Sender) { Apply(); });
    // Until the loadout is applied IsArmed is false, so this first call hides the buttons.
    Apply();
}

void Input::ControlsHudLayoutPresenter::Apply() {
    _view.SetCombatButtonsVisible(_loadout.IsArmed());
}

}
