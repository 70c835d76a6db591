/*
 * Joins the two triggers of the equipped boost, the input button and the desktop widget, to one
 * charge. The widget and the player are references fixed at creation, while the services arrive
 * through Construct and are null until then.
 */
#pragma once

#include "game/app/settings/control_scheme.h"
#include "game/data/inventory/game_inventory.h"
#include "game/match/boost/ui_boost.h"
#include "game/player/boost/boost_charge_service.h"
#include "game/player/input/player_controls_gate.h"
#include "game/player/input/player_input_source.h"

namespace Orvandel {

// Brings the equipped item's boost into the match, and applies it when the player asks and the charge allows.
class GetBoost final : public Engine::Component {
public:
    GetBoost(UI_Boost& widget, Engine::Object& player) : ui_boost(widget), Player(player) {}
    void Construct(Games::Player::Input::PlayerInputSource& input, const Games::Player::Input::PlayerControlsGate& gate,
                   const Platform::ControlSchemeService& scheme, const Inventory::IEquippedBoostSource& equipped,
                   Games::Boost::BoostChargeService& charge);

    void TryActivate();

    void OnStart() override;
    void OnUpdate() override;

private:
    void OnUiBoostClicked();

    UI_Boost& ui_boost;
    Engine::Object& Player;
    Games::Player::Input::PlayerInputSource* _input = nullptr;
    const Games::Player::Input::PlayerControlsGate* _gate = nullptr;
    const Platform::ControlSchemeService* _scheme = nullptr;
    const Inventory::IEquippedBoostSource* _equipped = nullptr;
    Games::Boost::BoostChargeService* _charge = nullptr;
    // Stays null when OnStart finds no equipped boost, and TryActivate then does nothing.
    const BoostBase* _boost = nullptr;
    // Decided once in OnStart, so a control scheme that changes later neither shows nor hides the
    // widget.
    bool _isUiBoostShown = false;
};

}
