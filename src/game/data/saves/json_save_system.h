#pragma once

#include <optional>
#include <string>
#include <vector>

#include <string_view>

namespace Engine {
class Files;
class JsonSalvage;
}

namespace Orvandel {

class BalanceManager;
class InventoryManager;
class LvlManager;

struct GameData {
    int BalanceSilver = 0;
    int BalanceGold = 0;
    int Experience = 0;
    // The starter box is still owed, to a player who owns nothing; a file without the flag owes it. Nothing when the
    // flag could not be read.
    std::optional<bool> isFirstStart = true;
};

// Two arrays side by side, in inventory order; a file may lack either.
struct InventoryData {
    std::optional<std::vector<std::string>> itemIds;
    std::optional<std::vector<bool>> isItemNew;
};

namespace JsonSaveSystem {

inline constexpr const char* GAME_DATA_FILE = "/GameData.json";
inline constexpr const char* INVENTORY_FILE = "/InventoryData.json";

// Every save of the player's, which must all be readable before the game plays on them.
std::vector<std::string> SaveFileNames();

// `sender` names who asked, for the log.
void SaveInventory(Engine::Files& files, const InventoryManager& inventory, std::string_view sender);
bool SaveGameData(Engine::Files& files, const BalanceManager& balance, const LvlManager& level, bool isFirstStart);

// Nothing when the file is missing, unreadable or no JSON object; otherwise whatever of it can be read. An id that
// is a JSON number is read as its decimal text, and any other id as its JSON text, which names no item.
std::optional<InventoryData> LoadInventoryData(Engine::JsonSalvage& salvage);
std::optional<GameData> LoadGameData(Engine::JsonSalvage& salvage);

}

}
