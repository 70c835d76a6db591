// The input's first byte picks a save file, and the rest is its text. The game reads it, plays on a little, and saves.

#include "engine/core/random.h"
#include "engine/storage/files.h"
#include "engine/storage/json_file.h"
#include "fuzz/fuzzer.h"
#include "game/data/battle_pass/battle_pass_manager.h"
#include "game/data/catalog/game_case_data_config.h"
#include "game/data/inventory/inventory_manager.h"
#include "game/data/missions/task_manager.h"
#include "game/data/profile/profile_system.h"
#include "game/data/saves/inventory_save_reader.h"
#include "game/data/statistics/statistic_save.h"
#include "game/data/wallet/balance_manager.h"
#include "game/data/wallet/lvl_manager.h"
#include "support/temp_folder.h"

namespace Orvandel::Fuzz {
namespace {

using namespace Engine;

// Text that yields no inventory or no list of IDs ends the check early. Otherwise each ID must end
// up in one of the two lists: of five IDs with two invalid, three entries remain.
void ReadInventory(Files& files) {
    JsonSalvage salvage(files, JsonSaveSystem::INVENTORY_FILE);
    const std::optional<InventoryData> data = JsonSaveSystem::LoadInventoryData(salvage);
    std::vector<Storage::InventorySaveEntry> entries;
    std::vector<std::string> invalidIds;
    if (!data || !Storage::InventorySaveReader::TryRead(*data, entries, invalidIds) || !data->itemIds) return;
    Require(entries.size() + invalidIds.size() == data->itemIds->size(), "no saved item goes unnoticed");
}

// Serves the battle pass file and the missions file alike, because missions are initialized with
// the pass. Whichever of the two was not written is simply absent from the folder.
void ReadProgress(Files& files) {
    const RewardItem gold{.rewardType = RewardType::Gold};
    const RewardItem experience{.rewardType = RewardType::Exp};
    // The three levels cover both rewards, a missing first and a missing second one.
    const BattlePassConfig ladder{.LvlBattlePass = {{&gold, &experience}, {nullptr, &gold}, {&experience, nullptr}}};
    const GameMenuInfo docks{{.key = "run-docks", .nameScene = "Docks"}};
    const TaskConfig missions{1,
                              1,
                              {{.MaxProgression = 1, .AddExp = 7, .TaskType = TaskType::Vibit},
                               {.MaxProgression = 31, .TaskType = TaskType::GameRunTime, .gameMenuInfo = &docks}}};
    const GameCaseDataConfig catalog;
    InventoryManager inventory;
    BalanceManager balance;
    LvlManager level;
    Random random;

    BattlePassManager pass(files, random);
    // The configuration comes before the saved state, so that LoadData finds the ladder in place
    // whatever level the file claims.
    pass.RefreshConfig(ladder, catalog, inventory, level, balance);
    pass.LoadData();
    pass.BuyGoldPass();
    TaskManager tasks(files, random);
    tasks.RefreshConfig(missions, catalog);
    tasks.Initialize(pass);
    // No mission asks for OpenCase, so that call has nothing to match, while one Vibit reaches its
    // goal of 1. The 1000 below goes far beyond the goal of 31.
    for (const TaskType type : {TaskType::OpenCase, TaskType::Vibit}) tasks.CheckTaskCompletion(type, 1);
    tasks.CheckTaskCompletion(TaskType::GameRunTime, docks, 1000);
    tasks.SaveData(&tasks);
    Require(pass.LVL() >= 1, "the pass level counts from 1");
}

void ReadGameData(Files& files) {
    JsonSalvage salvage(files, JsonSaveSystem::GAME_DATA_FILE);
    // If nothing could be loaded, the default values are played on with and saved.
    const GameData data = JsonSaveSystem::LoadGameData(salvage).value_or(GameData{});
    BalanceManager balance;
    LvlManager level;
    // The amounts come straight from the file and may be refused; the results are ignored, since
    // whatever balance comes of it has to be saved and loaded again.
    balance.TryAddGold(&files, data.BalanceGold);
    balance.TryAddSilver(&files, data.BalanceSilver);
    level.AddExperience(data.Experience);
    JsonSaveSystem::SaveGameData(files, balance, level, false);
}

void ReadProfile(Files& files) {
    ProfileSystem profile(files);
    profile.LoadData();
    // Must hold for a damaged or empty file too, so the profile has to fill in what it could not
    // read.
    Require(!profile.GetName().empty() && !profile.GetID().empty(), "the player has a name and an ID");
    profile.SaveData(&profile);
}

void ReadStatistics(Files& files) {
    StatisticSave statistics(files);
    statistics.Load();
    statistics.Save();
}

// Ties a file name to the function that loads it; Read calls that function twice on the same
// folder.
struct Save {
    const char* name;
    void (*play)(Files&);
};

// The digit 0 picks the first.
constexpr Save SAVES[] = {
    {JsonSaveSystem::GAME_DATA_FILE, ReadGameData}, {JsonSaveSystem::INVENTORY_FILE, ReadInventory},
    {ProfileSystem::FILE_NAME, ReadProfile},        {StatisticSave::FILE_NAME, ReadStatistics},
    {BattlePassManager::FILE_NAME, ReadProgress},   {TaskManager::FILE_NAME, ReadProgress}};

}

void Read(const std::string& input) {
    if (input.empty()) return;
    // The cast keeps the index from being negative: 0 picks entry 0, 7 gives 7 % 6 = 1, and a
    // slash, one below 0, becomes 255 and gives 3.
    const Save& save = SAVES[static_cast<unsigned char>(input[0] - '0') % std::size(SAVES)];
    const std::string text = input.substr(1);
    const Testing::TempFolder folder;
    folder.Write(save.name, text);
    Files files(folder.Path());

    const Log::Recorder log;
    save.play(files);
    const std::string aside = std::string(save.name) + ".corrupt";
    if (log.Contains("is damaged")) {
        // Leaves before the second round: the recorder keeps its lines, so the final check would
        // trip over this message.
        return Require(folder.Has(aside) && folder.Read(aside) == text, "a damaged file is kept");
    }
    if (log.Contains("cannot be read") || log.Contains(" is read as ")) {
        // Compared before the second round, so the copy is the one made of the original text.
        Require(folder.Has(aside) && folder.Read(aside) == text, "a file that loses a value is kept first");
    }
    // Loads what the first round saved, or the same file again where the function saves nothing,
    // as with the inventory.
    save.play(files);
    Require(!log.Contains("is damaged"), "what the game wrote loads");
}

}
