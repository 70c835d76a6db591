#include "engine/scene/world.h"
#include "game/data/player_data_fixture.h"
#include "game/data/saves/data_save_load.h"

using namespace Orvandel;
using Engine::Sender;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

const std::string RETURNING_PLAYER =
    R"({"BalanceSilver": 5, "BalanceGold": 7, "Experience": 650, "isFirstStart": false})";

struct Saves : Testing::PlayerDataFixture {
    // Asks for the inventory file on every event, as the inventory view does.
    void Start() {
        world.BuildScene("Menu", [this](Engine::Scene& scene) {
            Engine::Container& container = scene.GetContainer();
            container.BindInstance(files);
            container.BindInstance(catalog);
            container.BindInstance(inventory);
            container.BindInstance(balance);
            container.BindInstance(level);
            saves = &scene.CreateObject("Saves").Add<DataSaveLoad>();
        });
        subscriptions +=
            inventory.OnInventoryStateChangedEvent.Subscribe([this](Sender s) { saves->SaveInventory(s); });
        subscriptions += inventory.ItemLoadEvent.Subscribe([this](Sender s, auto&, int) { saves->SaveInventory(s); });
        saves->InitializeSaveData();
    }

    Engine::World world;
    DataSaveLoad* saves = nullptr;
};

TEST_F(Saves, AFirstRunGrantsTheStarterBox) {
    Start();
    EXPECT_THAT(OwnedIds(), ElementsAre(30));
    EXPECT_EQ(OnDisk("GameData.json"), R"({
    "BalanceSilver": 0,
    "BalanceGold": 0,
    "Experience": 0,
    "isFirstStart": false
})");
    EXPECT_EQ(OnDisk("InventoryData.json"), R"({
    "itemIds": [
        "30"
    ],
    "isItemNew": [
        true
    ]
})");
}

TEST_F(Saves, AnUnfinishedFirstRunStillOwesTheBox) {
    folder.Write("GameData.json", R"({"BalanceGold": 3, "isFirstStart": true})");
    Start();
    EXPECT_THAT(OwnedIds(), ElementsAre(30));
    EXPECT_EQ(balance.GetGold(), 3);
    EXPECT_THAT(OnDisk("GameData.json"), HasSubstr(R"("isFirstStart": false)"));
}

TEST_F(Saves, AReturningPlayerIsLoadedWithoutAWriteAndEveryLaterChangeIsWritten) {
    const std::string owned = R"({"itemIds": ["1", " +4 ", "30", "20"], "isItemNew": [true, false, false, false]})";
    folder.Write("GameData.json", RETURNING_PLAYER);
    folder.Write("InventoryData.json", owned);
    std::vector<std::pair<int, int>> levels;
    subscriptions += level.LvlChange.Subscribe([&](Sender, int lvl, int total) { levels.emplace_back(lvl, total); });
    Start();

    EXPECT_THAT(OwnedIds(), ElementsAre(1, 20, 30, 4));
    EXPECT_THAT(levels, ElementsAre(testing::Pair(2, 650)));
    EXPECT_EQ(OnDisk("GameData.json"), RETURNING_PLAYER);
    EXPECT_EQ(OnDisk("InventoryData.json"), owned);
    EXPECT_FALSE(IsOnDisk("InventoryData.json.corrupt"));

    level.AddExperience(1);
    EXPECT_THAT(OnDisk("GameData.json"), HasSubstr(R"("Experience": 651)"));
    balance.TryRemoveGold(this, 1);
    EXPECT_THAT(OnDisk("GameData.json"), HasSubstr("\"BalanceSilver\": 5,\n    \"BalanceGold\": 6"));
}

TEST_F(Saves, AnInventoryThatLoadsOnlyInPartIsCopiedAsideBeforeItIsRewritten) {
    const struct {
        const char* text;
        const char* logged;
        std::vector<int> ids;
    } cases[] = {
        {R"({"itemIds": ["2", "99"], "isItemNew": [true, true]})", "Unknown item ID in save file: 99", {30, 2}},
        {R"({"itemIds": ["3x", "2"], "isItemNew": [true, true]})", "Unknown item ID in save file: 3x", {30, 2}},
        {R"({"itemIds": ["4294967298"], "isItemNew": [true]})", "Unknown item ID in save file: 4294967298", {30}},
        {R"({"itemIds": ["2", "3"], "isItemNew": [false]})", "Data mismatch", {30, 3, 2}},
        {R"({"itemIds": ["2"]})", "Data mismatch", {30, 2}},
        {R"({"itemIds": ["2"], "isItemNew": "false"})", "isItemNew", {30, 2}},
        {R"({"itemIds": ["2", )", "is damaged", {30}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        subscriptions.Clear();
        inventory.Reset();
        log.lines.clear();
        folder.Remove("GameData.json");
        folder.Remove("InventoryData.json.corrupt");
        folder.Write("InventoryData.json", c.text);
        Start();
        EXPECT_EQ(OwnedIds(), c.ids);
        EXPECT_TRUE(log.Contains(c.logged));
        EXPECT_EQ(OnDisk("InventoryData.json.corrupt"), c.text);
        EXPECT_THAT(OnDisk("InventoryData.json"), HasSubstr("\"30\""));
    }
}

// Each case is loaded, saved, and loaded again, as a player who plays on would see it.
TEST_F(Saves, DamagedGameDataCostsOnlyWhatCannotBeReadAndNeverASecondBox) {
    const struct {
        const char* text;
        const char* logged;
        int silver, gold, experience;
    } cases[] = {
        {R"({"BalanceSilver": 5, "BalanceGold": 40.5, "Experience": 649.6, "isFirstStart": false})",
         "BalanceGold = 40.5 is read as 40", 5, 40, 650},
        {R"({"BalanceSilver": "5", "BalanceGold": " 1240 ", "Experience": 650, "isFirstStart": false})", "", 5, 1240,
         650},
        {R"({"BalanceSilver": 5, "BalanceGold": "lots", "Experience": [650], "isFirstStart": false})",
         R"(BalanceGold = "lots" cannot be read)", 5, 0, 0},
        {R"({"BalanceSilver": 5, "BalanceGold": 7, "Experience": 650, "isFirstStart": "no"})", "isFirstStart", 5, 7,
         650},
        {R"({"BalanceSilver": 5, "BalanceGold": 7, "Experience": 650, "isFirstStart": false)", "is damaged", 0, 0, 0},
        {"[5, 7, 650, false]", "is damaged", 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        folder.Remove("GameData.json.corrupt");
        folder.Write("GameData.json", c.text);
        folder.Write("InventoryData.json", R"({"itemIds": ["4"], "isItemNew": [false]})");
        for (const bool isFirst : {true, false}) {
            SCOPED_TRACE(isFirst ? "first start" : "next start");
            subscriptions.Clear();
            inventory.Reset();
            balance.Reset();
            level.Reset();
            log.lines.clear();
            Start();
            EXPECT_THAT(OwnedIds(), ElementsAre(4));
            EXPECT_EQ(balance.GetSilver(), c.silver);
            EXPECT_EQ(balance.GetGold(), c.gold);
            EXPECT_EQ(level.GetExperience(), c.experience);
            if (isFirst && *c.logged) {
                EXPECT_TRUE(log.Contains(c.logged));
            }
            balance.TryAddSilver(this, 0);
        }
        EXPECT_EQ(OnDisk("GameData.json.corrupt"), *c.logged ? c.text : "");
        EXPECT_FALSE(IsOnDisk("GameData.json.corrupt.2"));
        EXPECT_THAT(OnDisk("GameData.json"), HasSubstr(R"("isFirstStart": false)"));
    }
}

TEST_F(Saves, DamagedGameDataWithNothingOwnedIsAFirstRun) {
    folder.Write("GameData.json", R"({"BalanceGold": 9)");
    Start();
    EXPECT_THAT(OwnedIds(), ElementsAre(30));
    EXPECT_THAT(OnDisk("GameData.json"), HasSubstr(R"("isFirstStart": false)"));
    balance.TryAddGold(this, 12);
    EXPECT_THAT(OnDisk("GameData.json"), HasSubstr(R"("BalanceGold": 12)"));
}

TEST_F(Saves, AnInventoryKeepsEveryEntryThatCanBeRead) {
    const struct {
        const char* text;
        std::vector<int> ids;
        int newOnes;
        bool isCopied;
    } cases[] = {
        {R"({"itemIds": [1, "2", 3.0], "isItemNew": [false, false, true]})", {1, 2, 3}, 1, false},
        {R"({"itemIds": [2, 3.5, true, null, [1], "4"], "isItemNew": [false, false, false, false, false, false]})",
         {2, 4},
         0,
         true},
        {R"({"itemIds": ["1", "2", "3"], "isItemNew": [false, "no", 0]})", {1, 2, 3}, 2, true},
    };
    folder.Write("GameData.json", RETURNING_PLAYER);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        subscriptions.Clear();
        inventory.Reset();
        folder.Remove("InventoryData.json.corrupt");
        folder.Write("InventoryData.json", c.text);
        Start();
        EXPECT_THAT(OwnedIds(), testing::UnorderedElementsAreArray(c.ids));
        EXPECT_EQ(
            std::ranges::count_if(inventory.GetAllItems(), [](const ItemPtr& item) { return item->state().isNew; }),
            c.newOnes);
        EXPECT_EQ(OnDisk("InventoryData.json.corrupt"), c.isCopied ? c.text : "");
    }
}

TEST_F(Saves, ANewPlayerGetsHisBoxEvenWhenNothingCanBeSaved) {
    folder.Block("GameData.json.tmp");
    Start();
    EXPECT_EQ(OwnedIds().size(), 1u);
    EXPECT_FALSE(IsOnDisk("GameData.json"));
    EXPECT_TRUE(log.Contains("Could not write"));
}

TEST_F(Saves, UnreadableGameDataIsNeitherAFirstRunNorOverwritten) {
    folder.Block("GameData.json");
    Start();
    EXPECT_THAT(OwnedIds(), IsEmpty());

    folder.Remove("GameData.json");
    folder.Write("GameData.json", RETURNING_PLAYER);
    balance.TryAddSilver(this, 1);
    EXPECT_EQ(OnDisk("GameData.json"), RETURNING_PLAYER);
    EXPECT_FALSE(log.Contains("is Save game data!"));
}

}
