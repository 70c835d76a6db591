#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "game/app/session/game_session_service.h"
#include "game/data/catalog/enums.h"
#include "game/player/player_execution_order.h"
#include "game/vantor/items/item_objects.h"

namespace Vantor {
class ItemManager;
}

namespace Orvandel {

// Decides, a frame after the map starts, whether the player is armed; takes his weapon out and shows the combat HUD.
class PlayerLoadout : public Engine::Component {
public:
    int weaponIndex = 1;  // pistol, rifle, shotgun, sniper rifle, knife
    std::vector<GameMode> armedModes{GameMode::Shoot, GameMode::Royale};
    std::vector<Engine::Handle<Engine::Object>> combatUI;
    GameMode defaultMode = GameMode::Run;  // the scene's, for a map that was not chosen in the menu

    Engine::Event<Engine::Sender> OnLoadoutAppliedEvent;

    void Construct(const Session::GameSessionService& session) { _session = &session; }

    bool IsArmed() const { return _isArmed; }
    bool IsApplied() const { return _isApplied; }
    GameMode CurrentMode() const;
    bool IsArmedMode(GameMode mode) const;
    void SetCombatUI(bool show);

    void OnStart() override { StartRoutine(Apply()); }

private:
    Engine::Routine Apply();

    const Session::GameSessionService* _session = nullptr;
    bool _isArmed = false;
    bool _isApplied = false;
};

namespace Games::Player {

// Gives the match its own copy of the ammunition, before any weapon picks its reserve.
class MatchAmmoLoadout : public Engine::Component {
public:
    static constexpr int EXECUTION_ORDER = PlayerExecutionOrder::AMMO_LOADOUT;

    MatchAmmoLoadout(const Vantor::InventoryObject& sharedInventory, Vantor::ItemManager& itemManager)
        : _inventory(sharedInventory), _itemManager(itemManager) {}

    Vantor::InventoryObject& Inventory() { return _inventory; }

    void OnCreate() override;

private:
    Vantor::InventoryObject _inventory;
    Vantor::ItemManager& _itemManager;
};

}

}
