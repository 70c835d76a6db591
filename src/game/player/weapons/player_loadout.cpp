/*
 * Arms the player according to the mode of the selected map, or the scene's default if none was
 * selected, and gives all his weapons one inventory for the match.
 */
#include "game/player/weapons/player_loadout.h"

#include "game/data/catalog/game_menu_info.h"
#include "game/vantor/items/item_manager.h"
#include "game/vantor/items/weapon_stats.h"

namespace Orvandel {

GameMode PlayerLoadout::CurrentMode() const {
    return _session->HasSelectedMap() ? _session->SelectedMap()->GameMode() : defaultMode;
}

bool PlayerLoadout::IsArmedMode(GameMode mode) const {
    return std::ranges::count(armedModes, mode) > 0;
}

void PlayerLoadout::SetCombatUI(bool show) {
    for (const auto& object : combatUI) {
        if (object) object->SetActive(show);
    }
}

Engine::Routine PlayerLoadout::Apply() {
    co_await Engine::NextFrame();
    const bool isArmed = IsArmedMode(CurrentMode());
    SetCombatUI(isArmed);
    auto* itemManager = GetObject().Get<Vantor::ItemManager>();
    if (isArmed && itemManager) itemManager->ActivateItem(weaponIndex);
    // Both flags are set before the event goes out, because its listeners ask IsArmed and read the
    // new answer.
    _isArmed = isArmed;
    _isApplied = true;
    OnLoadoutAppliedEvent.Raise(this);
}

void Games::Player::MatchAmmoLoadout::OnCreate() {
    _itemManager.playerInventory = &_inventory;
    // Weapon slots are built inactive, so a search of the active children alone would leave them
    // without the match's inventory.
    for (auto* item :
         _itemManager.GetObject().GetAllInChildren<Vantor::ItemSettings>(Engine::Search::IncludeInactive)) {
        item->playerInventory = &_inventory;
    }
}

}
