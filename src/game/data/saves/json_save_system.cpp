/*
 * Turns the wallet, the experience and the inventory into JSON text and back. The save functions
 * read the live managers and hand a whole new document to the file store. The load functions only
 * fill plain records, through a salvage object that the caller owns, and leave it to the caller to
 * apply them. The key names link each pair: a key changed on one side alone would read as missing.
 */
#include "game/data/saves/json_save_system.h"

#include "engine/core/log.h"
#include "engine/storage/json_file.h"
#include "game/data/battle_pass/battle_pass_manager.h"
#include "game/data/inventory/inventory_manager.h"
#include "game/data/missions/task_manager.h"
#include "game/data/profile/profile_system.h"
#include "game/data/statistics/statistic_save.h"
#include "game/data/wallet/balance_manager.h"
#include "game/data/wallet/lvl_manager.h"

namespace Orvandel::JsonSaveSystem {

using Engine::Json;

// Listed by hand from the constants of the owning classes; a new save file has to be added here
// too.
std::vector<std::string> SaveFileNames() {
    return {GAME_DATA_FILE,
            INVENTORY_FILE,
            ProfileSystem::FILE_NAME,
            StatisticSave::FILE_NAME,
            BattlePassManager::FILE_NAME,
            TaskManager::FILE_NAME};
}

void SaveInventory(Engine::Files& files, const InventoryManager& inventory, std::string_view sender) {
    Json ids = Json::Array();
    Json newMarks = Json::Array();
    // One pass fills both arrays, so equal positions belong together: item 7, new, and item 12,
    // seen, give ["7", "12"] and [true, false]. Equal ids are not merged.
    for (const ItemPtr& item : inventory.GetAllItems()) {
        ids.Push(std::to_string(item->info().id()));
        newMarks.Push(item->state().isNew);
    }
    Json root = Json::Object();
    root.Set("itemIds", std::move(ids)).Set("isItemNew", std::move(newMarks));
    if (files.Write(INVENTORY_FILE, root.Dump())) {
        Engine::Log::Info("is Save inv! - {}", sender);
    }
}

bool SaveGameData(Engine::Files& files, const BalanceManager& balance, const LvlManager& level, bool isFirstStart) {
    Json root = Json::Object();
    root.Set("BalanceSilver", balance.GetSilver());
    root.Set("BalanceGold", balance.GetGold());
    root.Set("Experience", level.GetExperience());
    root.Set("isFirstStart", isFirstStart);
    // StartFirstRun relies on this result to tell a first run that reached the file store from one
    // that did not.
    if (!files.Write(GAME_DATA_FILE, root.Dump())) return false;
    Engine::Log::Info("is Save game data!");
    return true;
}

std::optional<InventoryData> LoadInventoryData(Engine::JsonSalvage& salvage) {
    // Set only as the last step of the callback, so it stays empty when the callback does not run.
    std::optional<InventoryData> loaded;
    ReadJsonFile(salvage, [&](const Json& root) {
        InventoryData data;
        if (const Json::Elements* ids = salvage.Array(root["itemIds"], "itemIds")) {
            data.itemIds.emplace();
            // An id without a text form still takes its place in the list; skipping it would shift
            // every later id against its mark.
            for (const Json& id : *ids) data.itemIds->push_back(id.ToText().value_or(id.DumpLine()));
        }
        // An item without a state is new.
        const Json& storedMarks = root["isItemNew"];
        if (const Json::Elements* newMarks = salvage.Array(storedMarks, "isItemNew")) {
            data.isItemNew.emplace();
            for (size_t i = 0; i < newMarks->size(); ++i) {
                data.isItemNew->push_back(salvage.Bool((*newMarks)[i], fmt::format("isItemNew[{}]", i)).value_or(true));
            }
        } else if (!storedMarks.IsNull() && data.itemIds) {
            // Marks that cannot be read cost only themselves, not the items.
            data.isItemNew.emplace(data.itemIds->size(), true);
        }
        loaded = std::move(data);
    });
    if (!loaded) Engine::Log::Info("isn't Loaded inventory!");
    return loaded;
}

std::optional<GameData> LoadGameData(Engine::JsonSalvage& salvage) {
    std::optional<GameData> loaded;
    ReadJsonFile(salvage, [&](const Json& root) {
        // Play never leaves a balance below 0.
        const auto balance = [&](std::string_view key) { return salvage.Int(root[key], key, 0).value_or(0); };
        // Filled by position, silver before gold as in GameData; all three are ints, so a swap
        // would still compile.
        GameData data{balance("BalanceSilver"), balance("BalanceGold"),
                      salvage.Int(root["Experience"], "Experience").value_or(0)};
        const Json& flag = root["isFirstStart"];
        // A missing flag keeps the default true. An unreadable one leaves nothing, which
        // DataSaveLoad treats like true, since it stops early only on an explicit false.
        if (!flag.IsNull()) data.isFirstStart = salvage.Bool(flag, "isFirstStart");
        loaded = data;
    });
    if (!loaded) Engine::Log::Info("isn't Loaded game data!");
    return loaded;
}

}
