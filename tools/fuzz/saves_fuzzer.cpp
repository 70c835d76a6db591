// Every reader of a save file meets the input, plays on a little with what it read, and saves.

#include "engine/core/random.h"
#include "engine/storage/files.h"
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

constexpr const char* FILE_NAMES[] = {JsonSaveSystem::GAME_DATA_FILE, JsonSaveSystem::INVENTORY_FILE,
                                      ProfileSystem::FILE_NAME,       StatisticSave::FILE_NAME,
                                      BattlePassManager::FILE_NAME,   TaskManager::FILE_NAME};

void ReadInventory(Files& files) {
    const std::optional<InventoryData> data = JsonSaveSystem::LoadInventoryData(files);
    std::vector<Storage::InventorySaveEntry> entries;
    std::vector<std::string> invalidIds;
    if (!data || !Storage::InventorySaveReader::TryRead(*data, entries, invalidIds) || !data->itemIds) return;
    Require(entries.size() + invalidIds.size() == data->itemIds->size(), "no saved item goes unnoticed");
}

void PlayProgress(Files& files, BalanceManager& balance, LvlManager& level) {
    const RewardItem gold{.rewardType = RewardType::Gold};
    const RewardItem experience{.rewardType = RewardType::Exp};
    const BattlePassConfig ladder{.LvlBattlePass = {{&gold, &experience}, {nullptr, &gold}, {&experience, nullptr}}};
    const TaskConfig missions{1, 1, {{.MaxProgression = 1, .AddExp = 7, .TaskType = TaskType::Vibit}}};
    const GameCaseDataConfig catalog;
    InventoryManager inventory;
    Random random;

    BattlePassManager pass(files, random);
    pass.RefreshConfig(ladder, catalog, inventory, level, balance);
    pass.LoadData();
    pass.BuyGoldPass();
    TaskManager tasks(files, random);
    tasks.RefreshConfig(missions, catalog);
    tasks.Initialize(pass);
    for (const TaskType type : {TaskType::OpenCase, TaskType::Vibit}) tasks.CheckTaskCompletion(type, 1);
    tasks.CheckTaskCompletion(TaskType::GameRunTime, "Docks", 1000);
    tasks.SaveData(&tasks);
    Require(pass.LVL() >= 1, "the pass level counts from 1");
}

void Play(Files& files) {
    BalanceManager balance;
    LvlManager level;
    if (const std::optional<GameData> data = JsonSaveSystem::LoadGameData(files)) {
        balance.TryAddGold(&files, data->BalanceGold);
        balance.TryAddSilver(&files, data->BalanceSilver);
        level.AddExperience(data->Experience);
    }
    ReadInventory(files);
    PlayProgress(files, balance, level);
    JsonSaveSystem::SaveGameData(files, balance, level, false);

    ProfileSystem profile(files);
    profile.LoadData();
    Require(!profile.GetName().empty() && !profile.GetID().empty(), "the player has a name and an ID");
    profile.SaveData(&profile);

    StatisticSave statistics(files);
    statistics.Load();
    statistics.Save();
}

}

void Read(const std::string& input) {
    const Testing::TempFolder folder;
    for (const char* name : FILE_NAMES) folder.Write(name, input);
    Files files(folder.Path());

    const Log::Recorder log;
    Play(files);
    for (const std::string name : FILE_NAMES) {
        if (!log.Contains(files.PathOf(name) + " is damaged")) continue;
        Require(folder.Has(name + ".corrupt") && folder.Read(name + ".corrupt") == input, "a damaged file is kept");
    }

    const Log::Recorder nextRun;
    Play(files);
    Require(!nextRun.Contains("is damaged"), "what the game wrote loads");
}

}
