#pragma once

#include "engine/core/event.h"
#include "engine/core/sender.h"
#include "game/data/battle_pass/battle_pass_config.h"

namespace Engine {
class Files;
class Random;
}

namespace Orvandel {

class BalanceManager;
class GameCaseDataConfig;
class InventoryManager;
class LvlManager;

// The ladder of pass levels. Completed missions feed it, and reaching a level pays that level's rewards.
class BattlePassManager {
public:
    static constexpr const char* FILE_NAME = "/BattlePass.json";
    static constexpr int CURRENCY_REWARD = 50;
    static constexpr int MIN_EXPERIENCE_REWARD = 5;
    static constexpr int MAX_EXPERIENCE_REWARD = 49;

    BattlePassManager(Engine::Files& files, Engine::Random& random) : _files(files), _random(random) {}

    // The level and the experience toward the next one.
    Engine::Event<int, int> ProgressPassAction;
    // The next level to reach: its free and premium rewards (either may be null), its number, and isBuyGoldPass.
    Engine::Event<const RewardItem*, const RewardItem*, int, bool> ProgressPassRewardsAction;
    Engine::Event<> BuyGoldPassAction;

    // Counts from 1, and passes MaxLvl once the ladder is finished.
    int LVL() const { return _data.Lvl; }
    int MaxLvl() const;
    int Experience() const { return _data.Experience; }
    bool isBuyGoldPass() const { return _data.isBuyGoldPass; }

    // Comes before everything below.
    void RefreshConfig(const BattlePassConfig& battlePassConfig, const GameCaseDataConfig& gameCaseDataConfig,
                       InventoryManager& inventoryManager, LvlManager& lvlManager, BalanceManager& balanceManager);
    void LoadData();
    void SaveData(Engine::Sender sender);

    void AddExperience(int exp);
    // Unlocks the premium track and pays its rewards up to the level reached. The caller takes the gold.
    void BuyGoldPass();
    void AddReward(int lvl);
    void AddRewardItemPass(const RewardItem* rewardItem);

    // The rewards of the next level; null when there is none.
    const RewardItem* GetFreeReward() const { return RewardsAfter(_data.Lvl).RewardItemFree; }
    const RewardItem* GetGoldItem() const { return RewardsAfter(_data.Lvl).RewardItemGold; }

private:
    struct BattlePassData {
        int Lvl = 1;
        int Experience = 0;
        bool isBuyGoldPass = false;
    };

    LvlBattlePass RewardsAfter(int lvl) const;
    void AnnounceLevelAfter(int lvl);
    void AddRewardCase();
    void AddRewardBox();
    void AddRewardExp();
    void AddRewardItems(const RewardItem& rewardItem);
    void AddRewardSilver();
    void AddRewardGold();

    Engine::Files& _files;
    Engine::Random& _random;
    BattlePassData _data;
    const BattlePassConfig* _config = nullptr;
    const GameCaseDataConfig* _catalog = nullptr;
    InventoryManager* _inventory = nullptr;
    LvlManager* _level = nullptr;
    BalanceManager* _balance = nullptr;
};

}
