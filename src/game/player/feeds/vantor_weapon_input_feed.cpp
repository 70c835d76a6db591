/*
 * Translates the player's buttons into the down and up calls that the first-person package
 * expects, once per tick. Fire merges the real trigger with auto-fire, and aim follows the chosen
 * aim mode; each passes through an edge tracker, so the package hears of changes and not of
 * states. Reload and switching act on single presses. Presses are consumed as they are read, even
 * when they lead to nothing, so that none takes effect late.
 */
#include "game/player/feeds/vantor_weapon_input_feed.h"

#include "game/player/weapons/player_loadout.h"
#include "game/vantor/camera/camera_ray_cast.h"
#include "game/vantor/input_manager.h"
#include "game/vantor/items/first_person_aim.h"
#include "game/vantor/items/item_manager.h"
#include "game/vantor/items/melee.h"

namespace Orvandel::Games::Player {

using enum Input::PlayerButtons;
using namespace WeaponFeedRules;

VantorWeaponInputFeed::VantorWeaponInputFeed(Input::PlayerInputSource& input, Vantor::InputManager& inputManager,
                                             const PlayerLoadout& loadout, WeaponSwitchService& weaponSwitch,
                                             const Input::PlayerControlsGate& gate,
                                             const Settings::ControlsSettingsService& settings,
                                             Vantor::ItemManager& itemManager, const Engine::Clock& clock)
    : _input(input),
      _inputManager(inputManager),
      _loadout(loadout),
      _weaponSwitch(weaponSwitch),
      _gate(gate),
      _settings(settings),
      _itemManager(itemManager),
      _clock(clock) {}

void VantorWeaponInputFeed::Tick() {
    const bool isBlocked = _gate.IsBlocked();
    const bool hasJustBlocked = isBlocked && !_wasGateBlocked;
    // Updated before the early return below, so the moment of blocking is noticed once even if the
    // player is unarmed.
    _wasGateBlocked = isBlocked;
    if (!_loadout.IsArmed()) {
        _autoFire = {};
        // Presses made without a weapon are thrown away, or they would go off as soon as one is
        // equipped.
        return DiscardCombatPresses();
    }

    FeedFire(isBlocked);
    FeedAim(hasJustBlocked);
    if (_input.ConsumePressed(Reload)) {
        // A reload has no held state here, so one press sends both halves at once.
        _inputManager->ReloadInputDown();
        _inputManager->ReloadInputUp();
    }
    FeedSwitch();
}

void VantorWeaponInputFeed::Dispose() {
    // The input manager may be gone before this feed is disposed. If it is still there, a held
    // trigger and an active aim are released so that neither sticks.
    if (!_inputManager) return;
    if (_fire.IsDown()) _inputManager->FireInputUp();
    if (IsActiveWeaponAiming()) _inputManager->ADSInputUp();
}

void VantorWeaponInputFeed::FeedFire(bool isGateBlocked) {
    const bool isAllowed = IsAutoFireAllowed(_settings.IsAutoFireEnabled(), _loadout.IsArmed(), isGateBlocked,
                                             _itemManager->IsSwapPending());
    // Advanced on every armed tick, allowed or not, so that the auto-fire state sees when
    // permission is lost.
    _autoFire = _autoFire.Next(IsOnTarget(), isAllowed, _clock.DeltaTime());

    const bool isPressed = _input.ConsumePressed(Fire);
    // The player's finger and auto-fire share one tracker, so the weapon gets a single down and up
    // even when both hold the trigger.
    const ButtonEdge edge = _fire.Next(isPressed, IsFireHeld(_input.IsHeld(Fire), _autoFire.WantsFire()));
    if (edge == ButtonEdge::Down) _inputManager->FireInputDown();
    if (edge == ButtonEdge::Up) _inputManager->FireInputUp();
}

void VantorWeaponInputFeed::FeedAim(bool hasGateJustBlocked) {
    const Settings::AimMode mode = _settings.AimMode();
    // `ConsumePressed` has to stand first: with the operands swapped, a press ignored during a
    // swap would stay queued and aim afterwards.
    const bool isPressed = _input.ConsumePressed(Aim) && !IsAimPressIgnored(mode, _itemManager->IsSwapPending());
    const ButtonEdge holdEdge = _aim.Next(isPressed, _input.IsHeld(Aim));
    // The weapon is asked only when the answer matters, on a press or as the gate closes. In other
    // ticks `isAiming` is false even if the player is aiming.
    const bool isAiming = (hasGateJustBlocked || isPressed) && IsActiveWeaponAiming();
    SendAim(DropAimOnBlock(AimInputRules::Next(mode, isPressed, holdEdge, isAiming), hasGateJustBlocked, isAiming));
}

void VantorWeaponInputFeed::FeedSwitch() {
    if (_input.ConsumePressed(SwitchWeapon)) DropAimIfSwitched(_weaponSwitch.TrySwitch(this));
    // Zero means no scrolling. The button is handled first, so a scroll in the same tick selects
    // its slot after that switch.
    if (const int scroll = _input.ConsumeWeaponScroll()) {
        DropAimIfSwitched(_weaponSwitch.TrySelect(this, WeaponSwitchRules::SlotForScroll(scroll)));
    }
}

void VantorWeaponInputFeed::DropAimIfSwitched(bool hasSwitched) {
    // Asks about aiming after the switch was attempted, so the answer concerns the item that is
    // current by then.
    SendAim(DropAimOnSwitch(_settings.AimMode(), hasSwitched, IsActiveWeaponAiming()));
}

void VantorWeaponInputFeed::SendAim(ButtonEdge edge) {
    if (edge == ButtonEdge::Down) _inputManager->ADSInputDown();
    if (edge == ButtonEdge::Up) _inputManager->ADSInputUp();
}

bool VantorWeaponInputFeed::IsOnTarget() const {
    const Vantor::CameraRayCast* ray = _itemManager->cameraRayCast;
    if (!ray || !ray->damageableDetected) return false;

    // A blade swings once a press: a trigger held from afar would swallow every press until the target arrived.
    const Engine::Object* item = _itemManager->CurrentItem();
    const auto* blade = item ? item->Get<Vantor::Melee>() : nullptr;
    // An item that is not a blade, or no item at all, counts as on target once the ray has found
    // something damageable.
    return !blade || blade->CanStrike(ray->hit.point);
}

bool VantorWeaponInputFeed::IsActiveWeaponAiming() const {
    // `Dispose` also comes through here, when the item manager may already be gone.
    const Engine::Object* item = _itemManager ? _itemManager->CurrentItem() : nullptr;
    const auto* aim = item ? item->Get<Vantor::FirstPersonAim>() : nullptr;
    return aim && aim->isAiming;
}

void VantorWeaponInputFeed::DiscardCombatPresses() {
    for (const auto button : {Fire, Aim, Reload, SwitchWeapon}) _input.ConsumePressed(button);
    _input.ConsumeWeaponScroll();
}

}
