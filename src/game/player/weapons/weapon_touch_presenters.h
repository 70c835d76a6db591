/*
 * Connects the loadout and the weapon switch to the touch controls. One presenter puts the current
 * weapon's picture on the switch button, and the other shows or hides the combat buttons. Both
 * subscribe in Initialize and let go in Dispose, and hold only references, so what they refer to
 * must outlive them.
 */
#pragma once

#include "engine/inject/container.h"
#include "engine/ui/image.h"
#include "game/player/weapons/weapon_switch_service.h"

// What the touch controls show of the loadout.
namespace Orvandel::Games::Player {

namespace Input {

class PlayerHudInputView;

class WeaponSwitchIconView : public Engine::Component {
public:
    WeaponSwitchIconView(Engine::Image& icon, const Engine::Sprite* pistolSprite, const Engine::Sprite* rifleSprite)
        : _icon(icon), _pistolSprite(pistolSprite), _rifleSprite(rifleSprite) {}

    // Any slot but the pistol's gets the rifle's picture, so a player who starts with the knife in
    // slot 4 sees the rifle.
    void ShowSlot(int slot) { _icon.sprite = slot == WeaponSwitchRules::PISTOL_SLOT ? _pistolSprite : _rifleSprite; }

private:
    Engine::Image& _icon;
    const Engine::Sprite* _pistolSprite;
    const Engine::Sprite* _rifleSprite;
};

}

class WeaponSwitchIconPresenter final : public Engine::IInitializable, public Engine::IDisposable {
public:
    WeaponSwitchIconPresenter(WeaponSwitchService& weaponSwitch, Input::WeaponSwitchIconView& view,
                              PlayerLoadout& loadout)
        : _weaponSwitch(weaponSwitch), _view(view), _loadout(loadout) {}

    void Initialize() override;
    // The subscribed lambda captures this presenter, so it must not be called once the presenter
    // is gone.
    void Dispose() override { _subscriptions.Clear(); }

private:
    void ShowCurrentSlot() { _view.ShowSlot(_weaponSwitch.CurrentSlot()); }

    WeaponSwitchService& _weaponSwitch;
    Input::WeaponSwitchIconView& _view;
    PlayerLoadout& _loadout;
    Engine::Subscriptions _subscriptions;
};

namespace Input {

// Hides the combat buttons until the player is armed.
class ControlsHudLayoutPresenter final : public Engine::IInitializable, public Engine::IDisposable {
public:
    ControlsHudLayoutPresenter(PlayerHudInputView& view, PlayerLoadout& loadout) : _view(view), _loadout(loadout) {}

    void Initialize() override;
    void Dispose() override { _applied.Reset(); }

private:
    void Apply();

    PlayerHudInputView& _view;
    PlayerLoadout& _loadout;
    Engine::Subscription _applied;
};

}

}
