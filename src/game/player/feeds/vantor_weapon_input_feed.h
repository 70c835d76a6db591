/*
 * Declares a ticking feed that sits between the player's input source and the package's input and
 * item managers. The gate, the loadout, the settings and the switch service are there to decide
 * what may pass. Between ticks it keeps one edge latch for fire, another for aim, and the
 * auto-fire hold.
 */
#pragma once

#include "engine/core/clock.h"
#include "game/player/feeds/weapon_feed_rules.h"
#include "game/player/input/player_input_source.h"
#include "game/player/weapons/weapon_switch_service.h"

namespace Vantor {
class InputManager;
}

namespace Orvandel::Games::Player {

// Turns the fire, aim, reload and switch input into the edges that the package's weapons listen to.
class VantorWeaponInputFeed final : public Engine::ITickable, public Engine::IDisposable {
public:
    VantorWeaponInputFeed(Input::PlayerInputSource& input, Vantor::InputManager& inputManager,
                          const PlayerLoadout& loadout, WeaponSwitchService& weaponSwitch,
                          const Input::PlayerControlsGate& gate, const Settings::ControlsSettingsService& settings,
                          Vantor::ItemManager& itemManager, const Engine::Clock& clock);

    void Tick() override;
    void Dispose() override;

private:
    void FeedFire(bool isGateBlocked);
    void FeedAim(bool hasGateJustBlocked);
    void FeedSwitch();
    void DropAimIfSwitched(bool hasSwitched);
    void SendAim(ButtonEdge edge);
    bool IsOnTarget() const;
    bool IsActiveWeaponAiming() const;
    void DiscardCombatPresses();

    Input::PlayerInputSource& _input;
    Engine::Handle<Vantor::InputManager> _inputManager;
    const PlayerLoadout& _loadout;
    WeaponSwitchService& _weaponSwitch;
    const Input::PlayerControlsGate& _gate;
    const Settings::ControlsSettingsService& _settings;
    Engine::Handle<Vantor::ItemManager> _itemManager;
    const Engine::Clock& _clock;
    HeldButtonEdge _fire;
    HeldButtonEdge _aim;
    // Next is const and returns the new state, so its result has to be stored here or the time on
    // target never adds up.
    AutoFireHold _autoFire;
    // DropAimOnBlock acts just on the tick in which the gate closes, and telling that tick apart
    // takes the gate's state from the tick before.
    bool _wasGateBlocked = false;
};

}
