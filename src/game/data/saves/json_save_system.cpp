#include "game/data/saves/json_save_system.h"

#include "engine/core/log.h"
#include "engine/storage/json_file.h"
#include "game/data/inventory/inventory_manager.h"
#include "game/data/wallet/balance_manager.h"
#include "game/data/wallet/lvl_manager.h"

namespace Orvandel::JsonSaveSystem {

using Engine::Json;

void SaveInventory(Engine::Files& files, const InventoryManager& inventory, std::string_view sender) {
    Json ids = Json::Array();
    Json newMarks = Json::Array();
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
    if (!files.Write(GAME_DATA_FILE, root.Dump())) return false;
    Engine::Log::Info("is Save game data!");
    return true;
}

std::optional<InventoryData> LoadInventoryData(Engine::Files& files) {
    std::optional<InventoryData> loaded;
    ReadJsonFile(files, INVENTORY_FILE, [&](const Json& root) {
        InventoryData data;
        if (const Json& ids = root["itemIds"]; !ids.IsNull()) {
            data.itemIds.emplace();
            for (const Json& id : ids.AsArray()) data.itemIds->push_back(id.AsString());
        }
        if (const Json& newMarks = root["isItemNew"]; !newMarks.IsNull()) {
            data.isItemNew.emplace();
            for (const Json& isNew : newMarks.AsArray()) data.isItemNew->push_back(isNew.AsBool());
        }
        loaded = std::move(data);
    });
    if (!loaded) Engine::Log::Info("isn't Loaded inventory!");
    return loaded;
}

std::optional<GameData> LoadGameData(Engine::Files& files) {
    std::optional<GameData> loaded;
    ReadJsonFile(files, GAME_DATA_FILE, [&](const Json& root) {
        loaded = GameData{root["BalanceSilver"].AsInt(), root["BalanceGold"].AsInt(), root["Experience"].AsInt(),
                          root["isFirstStart"].AsBool(true)};
    });
    if (!loaded) Engine::Log::Info("isn't Loaded game data!");
    return loaded;
}

}
