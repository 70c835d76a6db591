#include "game/data/saves/data_save_load.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "engine/storage/json_file.h"
#include "game/data/catalog/game_case_data_config.h"
#include "game/data/inventory/inventory_manager.h"
#include "game/data/saves/inventory_save_reader.h"
#include "game/data/wallet/balance_manager.h"
#include "game/data/wallet/lvl_manager.h"

namespace Orvandel {

using Engine::Sender;
namespace Log = Engine::Log;

namespace {

// Sets a flag until the end of the scope, however that is left.
class ScopedFlag {
public:
    ScopedFlag(bool& flag, bool value) : _flag(flag), _before(std::exchange(flag, value)) {}
    ~ScopedFlag() { _flag = _before; }

private:
    bool& _flag;
    bool _before;
};

}

void DataSaveLoad::Construct(Engine::Files& files, GameCaseDataConfig& catalog, InventoryManager& inventory,
                             BalanceManager& balance, LvlManager& level) {
    _files = &files;
    _catalog = &catalog;
    _inventory = &inventory;
    _balance = &balance;
    _level = &level;
    _beforeCommit = files.BeforeCommit.Subscribe([this] { WriteOwedInventory(); });
}

void DataSaveLoad::InitializeSaveData() {
    _catalog->InitializeDatabase();
    LoadAll();
    _balanceChanged = _balance->OnBalanceStateChangedEvent.Subscribe([this](Sender sender) { SaveGameData(sender); });
    _experienceChanged = _level->LvlChange.Subscribe([this](Sender sender, int, int) { SaveGameData(sender); });
    Log::Info("InitializeSaveData");
}

void DataSaveLoad::OnDestroy() {
    _beforeCommit = {};
    _balanceChanged = {};
    _experienceChanged = {};
}

// A promo code of thousands of items asks thousands of times; the file is made once.
void DataSaveLoad::SaveInventory(Sender sender) {
    if (_isLoading) return;
    if (!_isInventoryOwed) _inventoryAsker = sender ? sender.ToString() : "";
    _isInventoryOwed = true;
}

void DataSaveLoad::WriteOwedInventory() {
    if (!std::exchange(_isInventoryOwed, false)) return;
    JsonSaveSystem::SaveInventory(*_files, *_inventory, _inventoryAsker);
}

void DataSaveLoad::SaveGameData(Sender) {
    if (!_isLoading) JsonSaveSystem::SaveGameData(*_files, *_balance, *_level, false);
}

ItemPtr DataSaveLoad::CreateItem(int itemId) const {
    if (const ItemInfo* info = _catalog->FindItem(itemId)) return std::make_shared<Item>(*info);
    if (const CasesData* caseInfo = _catalog->FindCaseId(itemId)) return std::make_shared<Item>(*caseInfo);
    if (const BoxData* boxInfo = _catalog->FindBoxId(itemId)) return std::make_shared<Item>(*boxInfo);
    return nullptr;
}

void DataSaveLoad::LoadAll() {
    const ScopedFlag loading(_isLoading, true);
    LoadInventory();
    LoadGameData();
}

void DataSaveLoad::LoadInventory() {
    Engine::JsonSalvage salvage(*_files, JsonSaveSystem::INVENTORY_FILE);
    const std::optional<InventoryData> data = JsonSaveSystem::LoadInventoryData(salvage);
    if (!data) {
        Log::Warning("No inventory data found.");
        return;
    }
    std::vector<Storage::InventorySaveEntry> entries;
    std::vector<std::string> invalidIds;
    const bool isPaired = Storage::InventorySaveReader::TryRead(*data, entries, invalidIds);
    if (!isPaired) Log::Error("Data mismatch: itemIds and isItemNew arrays have different lengths.");
    for (const std::string& id : invalidIds) Log::Warning("Unknown item ID in save file: {}", id);

    bool isWhole = isPaired && invalidIds.empty();
    for (const Storage::InventorySaveEntry& entry : entries) {
        if (const ItemPtr item = CreateItem(entry.ItemId)) {
            item->SetIsNew(entry.IsNew);
            _inventory->TryLoadItem(this, item);
        } else {
            Log::Warning("Unknown item ID in save file: {}", entry.ItemId);
            isWhole = false;
        }
    }
    // The next save would drop for good whatever could not be loaded.
    if (!isWhole) salvage.NoteLoss();
    salvage.CopyAsideOnLoss();
}

void DataSaveLoad::LoadGameData() {
    Engine::JsonSalvage salvage(*_files, JsonSaveSystem::GAME_DATA_FILE);
    const std::optional<GameData> data = JsonSaveSystem::LoadGameData(salvage);
    // A player who owns anything has had his box, whatever the file says or lacks. That is written at once, so that
    // the next start need not guess again.
    const bool ownsItems = !_inventory->GetAllItems().empty();
    const auto settleFirstStart = [this] {
        const ScopedFlag savesAllowed(_isLoading, false);
        SaveGameData(this);
    };
    if (!data) {
        if (ownsItems) return settleFirstStart();
        return StartFirstRun();
    }
    _balance->Reset();
    _level->Reset();
    _balance->TryAddGold(this, data->BalanceGold);
    _balance->TryAddSilver(this, data->BalanceSilver);
    _level->AddExperience(data->Experience);
    if (data->isFirstStart == false) return;
    if (ownsItems) return settleFirstStart();
    GrantStarterItem();
}

// The game data, the starter box and the game data again reach the disk in one commit of the collected writes, so a run
// cut short leaves none of them and the next start is a first run again. A file that is there but cannot be replaced
// may well be that of a player who has had the box. A folder that takes no file at all is no reason to withhold it.
void DataSaveLoad::StartFirstRun() {
    const bool isNewPlayer = JsonSaveSystem::SaveGameData(*_files, *_balance, *_level, true) ||
                             !_files->Exists(JsonSaveSystem::GAME_DATA_FILE);
    if (isNewPlayer) GrantStarterItem();
}

void DataSaveLoad::GrantStarterItem() {
    const ScopedFlag savesAllowed(_isLoading, false);
    _inventory->TryAddItem(this, std::make_shared<Item>(*_catalog->boxesDatas.at(0)));
    SaveGameData(this);
}

}
