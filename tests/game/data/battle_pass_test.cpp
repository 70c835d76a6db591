/*
 * Checks how experience turns into battle pass levels and rewards, and how that progress is stored
 * and read back. The fixture builds a pass of four levels whose prizes have telling ids, and two
 * subscriptions collect the ids paid into the inventory and the levels announced. Tests load a
 * state from text or start without a file, add experience or buy the premium track, then compare
 * those lists and the saved file.
 */
#include <deque>
#include <set>

#include "game/data/player_data_fixture.h"

using namespace Orvandel;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// Four levels. Level L pays the character 10 + L for free, and 20 + L on the premium track.
struct Pass : Testing::PlayerDataFixture {
    Pass() {
        for (int lvl = 1; lvl <= 4; ++lvl) config.LvlBattlePass.push_back({Giving(10 + lvl), Giving(20 + lvl)});
        pass.RefreshConfig(config, catalog, inventory, level, balance);
        subscriptions += inventory.ItemAddedEvent.Subscribe(
            [this](Engine::Sender, const ItemPtr& item, int) { paid.push_back(item->info().id()); });
        subscriptions += pass.ProgressPassRewardsAction.Subscribe(
            [this](const RewardItem*, const RewardItem*, int lvl, bool) { announced.push_back(lvl); });
    }

    // Both objects go into deques, whose elements stay in place as more are added. The config and
    // the reward keep plain pointers to them, which a growing vector would break.
    const RewardItem* Giving(int id) {
        const ItemInfo& prize = prizes.emplace_back(Character(id, TypeRare::rar));
        return &rewards.emplace_back(RewardItem{.rewardType = RewardType::Items, .itemInfos = {&prize}});
    }

    void Load(const std::string& text) {
        folder.Write("BattlePass.json", text);
        pass.LoadData();
    }

    std::deque<ItemInfo> prizes;
    std::deque<RewardItem> rewards;
    BattlePassConfig config;
    std::vector<int> paid;
    std::vector<int> announced;
};

TEST_F(Pass, StartsAtLevelOneAndPaysEveryLevelThatAGainCrosses) {
    pass.LoadData();
    EXPECT_EQ(OnDisk("BattlePass.json"), R"({
    "Lvl": 1,
    "Experience": 0,
    "isBuyGoldPass": false
})");
    pass.AddExperience(7);
    EXPECT_THAT(paid, IsEmpty());
    // Index 1 is level 2: at level 1 this is the reward still to be earned, and level 1 itself
    // pays nothing.
    EXPECT_EQ(pass.GetFreeReward(), config.LvlBattlePass[1].RewardItemFree);

    // A level takes 10 experience, so 7 + 25 = 32 crosses three levels and leaves 2. The levels
    // announced are those of the next reward: 3 on reaching 2, 4 on reaching 3, and none on
    // reaching the last.
    pass.AddExperience(25);
    EXPECT_THAT(paid, ElementsAre(12, 13, 14));
    EXPECT_THAT(announced, ElementsAre(3, 4));
    EXPECT_EQ(pass.GetGoldItem(), nullptr);
    EXPECT_THAT(OnDisk("BattlePass.json"), HasSubstr("\"Lvl\": 4,\n    \"Experience\": 2"));
}

TEST_F(Pass, ThePremiumTrackPaysWhatWasReachedOnceAndThenAlongWithTheFreeOne) {
    Load(R"({"Lvl": 2})");
    pass.BuyGoldPass();
    // The second purchase must pay nothing: 21 and 22 appear once below. Ten more experience then
    // pays level 3 on both tracks, the free prize first.
    pass.BuyGoldPass();
    EXPECT_THAT(OnDisk("BattlePass.json"), HasSubstr("true"));
    pass.AddExperience(10);
    EXPECT_THAT(paid, ElementsAre(21, 22, 13, 23));
}

TEST_F(Pass, AGainPastTheEndPaysTheRestAndThenNothingMoves) {
    Load(R"({"Lvl": 3, "Experience": 9})");
    // Added to the stored 9, this is more than an int can hold, so a plain int sum would overflow.
    // Only level 4 is left to pay.
    pass.AddExperience(INT_MAX);
    EXPECT_THAT(paid, ElementsAre(14));
    EXPECT_GT(pass.LVL(), 4);
    EXPECT_EQ(log.Count("Індекс рівня виходить за межі: "), 1);

    const std::string finished = OnDisk("BattlePass.json");
    pass.AddExperience(10);
    EXPECT_EQ(OnDisk("BattlePass.json"), finished);
    pass.BuyGoldPass();
    // The level now lies past the end of the table, yet the purchase pays exactly the four premium
    // prizes that exist.
    EXPECT_THAT(paid, ElementsAre(14, 21, 22, 23, 24));
}

TEST_F(Pass, AStoredValueThatCannotBeReadCostsOnlyItself) {
    // The text "3" and the fraction 4.4 can still be read as 3 and 4; "yes" cannot, and falls back
    // to false. The whole text is kept beside the save in a .corrupt file.
    Load(R"({"Lvl": "3", "Experience": 4.4, "isBuyGoldPass": "yes"})");
    EXPECT_EQ(pass.LVL(), 3);
    EXPECT_EQ(pass.Experience(), 4);
    EXPECT_FALSE(pass.isBuyGoldPass());
    EXPECT_EQ(OnDisk("BattlePass.json.corrupt"), R"({"Lvl": "3", "Experience": 4.4, "isBuyGoldPass": "yes"})");
    announced.clear();
    Load(R"({"Lvl": -7})");
    EXPECT_EQ(pass.LVL(), 1);
    // -7 is raised to level 1, so the next reward announced is that of level 2.
    EXPECT_THAT(announced, ElementsAre(2));
}

TEST_F(Pass, EachKindOfRewardPaysItsOwn) {
    for (const RewardType type :
         {RewardType::Cases, RewardType::Boxes, RewardType::Silver, RewardType::Silver, RewardType::Gold}) {
        const RewardItem reward{.rewardType = type};
        pass.AddRewardItemPass(&reward);
    }
    pass.AddRewardItemPass(nullptr);
    EXPECT_THAT(paid, ElementsAre(faceCase.id(), gardenBox.id()));
    // Silver was given twice, so each reward is worth 50. The null reward added nothing.
    EXPECT_EQ(balance.GetSilver(), 100);
    EXPECT_EQ(balance.GetGold(), 50);

    const RewardItem experience{.rewardType = RewardType::Exp};
    std::set<int> amounts;
    // The amount is random from 5 to 49. If those 45 values are equally likely, a thousand draws
    // practically always include both ends. The reset keeps the amounts from adding up.
    for (int i = 0; i < 1000; ++i) {
        level.Reset();
        pass.AddRewardItemPass(&experience);
        amounts.insert(level.GetExperience());
    }
    EXPECT_EQ(*amounts.begin(), 5);
    EXPECT_EQ(*amounts.rbegin(), 49);
}

}
