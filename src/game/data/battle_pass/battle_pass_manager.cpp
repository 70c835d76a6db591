/*
 * Turns pass experience into levels and levels into payouts, and keeps the progress in a JSON
 * file. AddExperience works out which levels were crossed and hands them to AddReward, which sends
 * their reward slots through AddRewardItemPass to the inventory, the balance or the LvlManager.
 * BuyGoldPass uses the same dispatcher for the premium slots of levels already reached. Both save
 * after paying and then raise their own event. RewardsAfter is the shared lookup and gives empty
 * slots past the ladder.
 */
#include "game/data/battle_pass/battle_pass_manager.h"

#include "engine/core/log.h"
#include "engine/storage/json_file.h"
#include "game/data/catalog/game_case_data_config.h"
#include "game/data/catalog/random_choice.h"
#include "game/data/inventory/inventory_manager.h"
#include "game/data/saturating.h"
#include "game/data/wallet/balance_manager.h"
#include "game/data/wallet/lvl_manager.h"

namespace Orvandel {

using Engine::Json;
namespace Log = Engine::Log;

namespace {

template <class Info>
ItemPtr MakeRandomItem(Engine::Random& random, const std::vector<const Info*>& candidates) {
    // A null choice becomes a null ItemPtr instead of being dereferenced, so TryAddItem can be
    // handed null.
    const Info* chosen = RandomChoice(random, candidates);
    return chosen ? std::make_shared<Item>(*chosen) : nullptr;
}

}

int BattlePassManager::MaxLvl() const {
    return _config ? static_cast<int>(_config->LvlBattlePass.size()) : 0;
}

void BattlePassManager::RefreshConfig(const BattlePassConfig& battlePassConfig,
                                      const GameCaseDataConfig& gameCaseDataConfig, InventoryManager& inventoryManager,
                                      LvlManager& lvlManager, BalanceManager& balanceManager) {
    // Only the addresses are kept, so all five objects must outlive their use here.
    _config = &battlePassConfig;
    _catalog = &gameCaseDataConfig;
    _inventory = &inventoryManager;
    _level = &lvlManager;
    _balance = &balanceManager;
    Log::Info("MaxLvl - {}", MaxLvl());
}

void BattlePassManager::LoadData() {
    Engine::JsonSalvage salvage(_files, FILE_NAME);
    const Engine::FileStatus status = ReadJsonFile(salvage, [&](const Json& root) {
        // Each field that yields no value falls back to its own default. The level is raised to at
        // least 1, which keeps the index in RewardsAfter from going negative.
        const BattlePassData stored{std::max(salvage.Int(root["Lvl"], "Lvl").value_or(1), 1),
                                    salvage.Int(root["Experience"], "Experience").value_or(0),
                                    salvage.Bool(root["isBuyGoldPass"], "isBuyGoldPass").value_or(false)};
        _data = stored;
    });
    // A missing file is created from the current progress, and no event is raised for it.
    if (status == Engine::FileStatus::Missing) SaveData(this);
    if (status != Engine::FileStatus::Read) return;
    ProgressPassAction.Raise(_data.Lvl, _data.Experience);
    AnnounceLevelAfter(_data.Lvl);
}

void BattlePassManager::SaveData(Engine::Sender) {
    Json root = Json::Object();
    // These keys must match the ones LoadData reads, or the field comes back as its default.
    root.Set("Lvl", _data.Lvl).Set("Experience", _data.Experience).Set("isBuyGoldPass", _data.isBuyGoldPass);
    _files.Write(FILE_NAME, root.Dump());
}

void BattlePassManager::AddExperience(int exp) {
    Log::Info("Add Experience: {}", exp);
    // Before RefreshConfig MaxLvl is 0 while the level is at least 1, so this return also keeps
    // the null _config from being read below.
    if (_data.Lvl > MaxLvl()) return;

    _data.Experience = SaturatingAdd(_data.Experience, exp);
    if (_data.Experience >= _config->IntervalLvls) {
        const int firstCrossed = _data.Lvl + 1;
        // With 10 experience per level, level 2 and 7 experience, a gain of 25 makes 32: reached
        // is 2 + 3 = 5, and 2 experience remain.
        const int reached = SaturatingAdd(_data.Lvl, _data.Experience / _config->IntervalLvls);
        _data.Lvl = reached;
        _data.Experience %= _config->IntervalLvls;
        Log::Info("Update Lvl: {}Experience: {}", _data.Lvl, _data.Experience);
        // The MaxLvl bound keeps a huge gain from looping over levels that do not exist. In the
        // example above the loop pays 3 and 4, and the call after it pays 5.
        for (int lvl = firstCrossed; lvl < reached && lvl <= MaxLvl(); ++lvl) AddReward(lvl);
        AddReward(reached);
    }
    SaveData(this);
    ProgressPassAction.Raise(_data.Lvl, _data.Experience);
}

void BattlePassManager::BuyGoldPass() {
    if (_data.isBuyGoldPass) return;
    _data.isBuyGoldPass = true;
    // Here paid is an element index: at level 3 it runs from 0 to 2 and pays levels 1 to 3. The
    // min matters once the level has passed MaxLvl.
    for (int paid = 0; paid < std::min(_data.Lvl, MaxLvl()); ++paid) {
        AddRewardItemPass(RewardsAfter(paid).RewardItemGold);
    }
    SaveData(this);
    BuyGoldPassAction.Raise();
}

void BattlePassManager::AddReward(int lvl) {
    if (lvl < 1 || lvl > MaxLvl()) {
        Log::Error("Індекс рівня виходить за межі: {}", lvl);
        return;
    }
    // RewardsAfter(n) gives the rewards of level n + 1, so paying level 5 asks for 4.
    const LvlBattlePass rewards = RewardsAfter(lvl - 1);
    AddRewardItemPass(rewards.RewardItemFree);
    if (_data.isBuyGoldPass) AddRewardItemPass(rewards.RewardItemGold);
    AnnounceLevelAfter(lvl);
}

LvlBattlePass BattlePassManager::RewardsAfter(int lvl) const {
    return lvl < MaxLvl() ? _config->LvlBattlePass[static_cast<size_t>(lvl)] : LvlBattlePass{};
}

void BattlePassManager::AnnounceLevelAfter(int lvl) {
    // The last level has no successor, so nothing is raised for it.
    if (lvl >= MaxLvl()) return;
    const LvlBattlePass next = RewardsAfter(lvl);
    ProgressPassRewardsAction.Raise(next.RewardItemFree, next.RewardItemGold, lvl + 1, _data.isBuyGoldPass);
}

void BattlePassManager::AddRewardItemPass(const RewardItem* rewardItem) {
    if (!rewardItem) return;
    // There is no default, so a new RewardType needs its own case or it pays nothing.
    switch (rewardItem->rewardType) {
        case RewardType::Cases: return AddRewardCase();
        case RewardType::Boxes: return AddRewardBox();
        case RewardType::Exp: return AddRewardExp();
        case RewardType::Silver: return AddRewardSilver();
        case RewardType::Gold: return AddRewardGold();
        case RewardType::Items:
        case RewardType::ItemsFinal: return AddRewardItems(*rewardItem);
    }
}

void BattlePassManager::AddRewardCase() {
    Log::Info("добавить рандомно кейс");
    _inventory->TryAddItem(this, MakeRandomItem(_random, _catalog->casesDatas));
}

void BattlePassManager::AddRewardBox() {
    Log::Info("добавить рандомно бокс");
    _inventory->TryAddItem(this, MakeRandomItem(_random, _catalog->boxesDatas));
}

void BattlePassManager::AddRewardExp() {
    Log::Info("добавить рандомно опит");
    // This goes to the LvlManager, not to the pass's own Experience.
    _level->AddExperience(_random.Range(MIN_EXPERIENCE_REWARD, MAX_EXPERIENCE_REWARD + 1));
}

void BattlePassManager::AddRewardItems(const RewardItem& rewardItem) {
    Log::Info("добавить рандомно предмет");
    _inventory->TryAddItem(this, MakeRandomItem(_random, rewardItem.itemInfos));
}

void BattlePassManager::AddRewardSilver() {
    Log::Info("добавить серебро");
    _balance->TryAddSilver(this, CURRENCY_REWARD);
}

void BattlePassManager::AddRewardGold() {
    Log::Info("добавить золото");
    _balance->TryAddGold(this, CURRENCY_REWARD);
}

}
