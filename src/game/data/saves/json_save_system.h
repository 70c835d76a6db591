#pragma once

#include <optional>
#include <string>
#include <vector>

#include <string_view>

namespace Engine {
class Files;
}

namespace Orvandel {

class BalanceManager;
class InventoryManager;
class LvlManager;

struct GameData {
    int BalanceSilver = 0;
    int BalanceGold = 0;
    int Experience = 0;
    bool isFirstStart = true;  // the starter box is still owed
};

// Two arrays side by side, in inventory order; a file may lack either.
struct InventoryData {
    std::optional<std::vector<std::string>> itemIds;
    std::optional<std::vector<bool>> isItemNew;
};

namespace JsonSaveSystem {

inline constexpr const char* GAME_DATA_FILE = "/GameData.json";
inline constexpr const char* INVENTORY_FILE = "/InventoryData.json";

// `sender` names who asked, for the log.
void SaveInventory(Engine::Files& files, const InventoryManager& inventory, std::string_view sender);
bool SaveGameData(Engine::Files& files, const BalanceManager& balance, const LvlManager& level, bool isFirstStart);

// Nothing when the file is missing, unreadable or damaged.
std::optional<InventoryData> LoadInventoryData(Engine::Files& files);
std::optional<GameData> LoadGameData(Engine::Files& files);

}

}
