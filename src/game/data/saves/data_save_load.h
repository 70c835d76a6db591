#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/sender.h"
#include "engine/scene/component.h"
#include "game/data/catalog/item.h"

namespace Engine {
class Files;
}

namespace Orvandel {

class BalanceManager;
class GameCaseDataConfig;
class InventoryManager;
class LvlManager;

// Loads the inventory and game-data files once per run, and from then on writes the game data on every change of
// the wallet or the experience. It must live on an object that outlives a match. The inventory file is written when
// the inventory view asks for it, once for however many asks came before the files' next commit.
class DataSaveLoad final : public Engine::Component {
public:
    void Construct(Engine::Files& files, GameCaseDataConfig& catalog, InventoryManager& inventory,
                   BalanceManager& balance, LvlManager& level);

    // Grants the starter box to a player who owns nothing and has not had it. A second call would add the saved items
    // again.
    void InitializeSaveData();

    // Both are ignored while loading.
    void SaveInventory(Engine::Sender sender);
    void SaveGameData(Engine::Sender sender);

    // The character, else the case, else the box with that id; null when there is none.
    ItemPtr CreateItem(int itemId) const;

    void OnDestroy() override;

private:
    void LoadAll();
    void LoadInventory();
    void LoadGameData();
    void StartFirstRun();
    void GrantStarterItem();
    void WriteOwedInventory();

    Engine::Files* _files = nullptr;
    GameCaseDataConfig* _catalog = nullptr;
    InventoryManager* _inventory = nullptr;
    BalanceManager* _balance = nullptr;
    LvlManager* _level = nullptr;
    bool _isLoading = false;
    bool _isInventoryOwed = false;
    std::string _inventoryAsker;
    Engine::Subscription _beforeCommit;
    Engine::Subscription _balanceChanged;
    Engine::Subscription _experienceChanged;
};

}
