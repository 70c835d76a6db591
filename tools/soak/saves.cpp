/*
 * Writes the save files that a game finds when it starts, one set for each kind of player, and
 * reads a folder back for comparison. The inventories are built from the ids in the game's own
 * content, so they follow it when things are added. WriteSaves picks the lists and sums for a
 * player and hands them to the small writers, one for each group of files. A file that is not
 * written is simply absent, which is how a newcomer is made.
 */
#include "soak/saves.h"

#include <climits>
#include <filesystem>

#include "engine/assets/assets.h"
#include "engine/storage/files.h"
#include "engine/storage/json.h"
#include "game/data/game_content.h"

namespace Orvandel::Soak {
namespace {

using Engine::Json;

constexpr int CHARACTER_COPIES = 2;
constexpr int CONTAINER_COPIES = 3;
constexpr std::size_t HOARDED_COPIES = 45;
constexpr int CRAFTED_COPIES = 12;

// The content must hold both titles and at least one thing of rarity `rar`, for each search result
// is used as it comes. The list has 2 cases, 2 boxes and 12 copies of the first such thing, 16 ids
// in all.
std::vector<int> ListMidSeasonInventory() {
    Engine::Assets assets;
    const std::unique_ptr<GameContent> content = LoadGameContent(assets);
    std::vector<int> ids;
    // Makes a test that owns its title and works on cases and boxes alike.
    const auto isTitled = [](std::string title) {
        return [title = std::move(title)](const auto& each) { return each.title() == title; };
    };
    ids.insert(ids.end(), CONTAINER_COPIES - 1, std::ranges::find_if(content->cases, isTitled("Траттория"))->id());
    ids.insert(ids.end(), CONTAINER_COPIES - 1, std::ranges::find_if(content->boxes, isTitled("Грядка"))->id());
    const auto isRare = [](const ItemInfo& item) { return item.typeRare() == TypeRare::rar; };
    ids.insert(ids.end(), CRAFTED_COPIES, std::ranges::find_if(content->items, isRare)->id());
    return ids;
}

// Opening the box Грядка, crafting an epic character and opening the case Траттория each complete a mission.
void WriteSeason(const Testing::TempFolder& folder) {
    // The names Грядка and Траттория must stay those that ListMidSeasonInventory looks up, or the
    // player lacks what the missions ask for. The box mission stands at 1 of 2, so a single
    // opening completes it.
    folder.Write("BattlePass.json", R"({"Lvl": 4, "Experience": 3, "isBuyGoldPass": false})");
    folder.Write("Task.json", R"({
    "TasksActualFree": [
        {"TaskText": "Открой боксы", "Name": "Грядка", "Progression": 1, "MaxProgression": 2, "AddExp": 10, "TaskType": 1, "collection": 2},
        {"TaskText": "Набери секунды в игре Батл-рояль на карте Порт", "Progression": 47, "MaxProgression": 160, "AddExp": 15, "TaskType": 2, "mapScene": "Docks"},
        {"TaskText": "Скрафти персонажа редкости", "Name": "epic", "MaxProgression": 1, "AddExp": 40, "TaskType": 4, "typeRare": 3}
    ],
    "TasksActualGold": [
        {"TaskText": "Открой кейс", "Name": "Траттория", "MaxProgression": 1, "AddExp": 25, "TaskType": 0, "collection": 10}
    ]
})");
}

// The order matters to WriteSaves: characters come first and boxes last, so front() is a character
// and back() a box. Ten characters, three cases and two boxes would give 20 + 9 + 6 = 35 ids.
std::vector<int> ListRichInventory() {
    Engine::Assets assets;
    const std::unique_ptr<GameContent> content = LoadGameContent(assets);
    std::vector<int> ids;
    for (const ItemInfo& item : content->items) ids.insert(ids.end(), CHARACTER_COPIES, item.id());
    for (const CasesData& container : content->cases) ids.insert(ids.end(), CONTAINER_COPIES, container.id());
    for (const BoxData& container : content->boxes) ids.insert(ids.end(), CONTAINER_COPIES, container.id());
    return ids;
}

// Writes two lists that run in parallel, a mark for each id, so they must stay equally long. The
// ids are stored as text, and no thing is marked as new.
void WriteInventory(const Testing::TempFolder& folder, const std::vector<int>& owned) {
    Json ids = Json::Array();
    Json newMarks = Json::Array();
    for (const int id : owned) {
        ids.Push(std::to_string(id));
        newMarks.Push(false);
    }
    folder.Write("InventoryData.json", Json::Object().Set("itemIds", ids).Set("isItemNew", newMarks).Dump());
}

// The same amount goes into silver and gold.
void WriteWallet(const Testing::TempFolder& folder, int amount, int experience) {
    Json root = Json::Object();
    root.Set("BalanceSilver", amount)
        .Set("BalanceGold", amount)
        .Set("Experience", experience)
        .Set("isFirstStart", false);
    folder.Write("GameData.json", root.Dump());
}

}

void WriteSaves(const Testing::TempFolder& folder, Fortune fortune) {
    // Loads the content once, at the first call, and keeps the list for the life of the process.
    static const std::vector<int> everything = ListRichInventory();
    switch (fortune) {
        // Writes nothing, so an empty folder stays empty.
        case Fortune::Newcomer: break;
        case Fortune::Poor:
            // Two of the first character and one of the last box.
            WriteInventory(folder, {everything.front(), everything.front(), everything.back()});
            WriteWallet(folder, 150, 150);
            break;
        case Fortune::Hoarder:
            // 45 copies of one character and an empty wallet, so crafting is what this player can
            // start with.
            WriteInventory(folder, std::vector(HOARDED_COPIES, everything.front()));
            WriteWallet(folder, 0, 0);
            break;
        case Fortune::Rich:
            WriteInventory(folder, everything);
            WriteWallet(folder, 100'000, 100'000);
            break;
        // The sums stand at the top of their type, where one more would overflow, and the play
        // time lies close to the largest float, about 3.4e38.
        case Fortune::AtTheLimits:
            WriteInventory(folder, everything);
            WriteWallet(folder, INT_MAX, INT_MAX);
            folder.Write("BattlePass.json", Json::Object().Set("Lvl", INT_MAX).Set("Experience", INT_MAX).Dump());
            folder.Write("Statistic.json", Json::Object().Set("Time", 3e38f).Dump());
            break;
        case Fortune::MidSeason:
            WriteInventory(folder, ListMidSeasonInventory());
            WriteWallet(folder, 100'000, 650);
            WriteSeason(folder);
            break;
    }
}

void WriteHoard(const Testing::TempFolder& folder, int count) {
    const std::vector<int> kinds = ListRichInventory();
    std::vector<int> owned(count);
    // Starts over at the end of the list: with 35 kinds listed, thing 35 is the first one again.
    // The list names each kind several times in a row, so a small count covers only its beginning.
    for (std::size_t index = 0; index < owned.size(); ++index) owned[index] = kinds[index % kinds.size()];
    WriteInventory(folder, owned);
}

// Keyed by name, so two readings compare equal whatever order the directory lists its files in.
// Entries are read as files, so the folder must hold no subfolders.
std::map<std::string, std::string> ReadFolder(const Testing::TempFolder& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        const std::string name = entry.path().filename();
        if (name != Engine::Files::LOCK) files[name] = folder.Read(name);
    }
    return files;
}

}
