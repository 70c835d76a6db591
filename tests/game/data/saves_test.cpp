/*
 * Checks what the save files hold after a start and what is recovered from files that are missing,
 * damaged or unreadable. Start builds a scene around the fixture's managers, hooks inventory
 * saving to the inventory's events and then loads, so saves asked for during loading are part of
 * the test. Most tests write a file, call Start, and compare the managers, the log and the disk.
 * Tests that start more than once clear the subscriptions and reset the inventory first. The last
 * test runs the same kind of check over each save file with a loader of its own.
 */
#include <fmt/format.h>

#include <functional>

#include "engine/scene/world.h"
#include "engine/storage/preferences.h"
#include "game/data/player_data_fixture.h"
#include "game/data/profile/profile_system.h"
#include "game/data/saves/data_save_load.h"
#include "game/data/statistics/statistic_save.h"

using namespace Orvandel;
using Engine::Sender;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// One line of text, unlike the indented form that the game writes, so finding it unchanged proves
// that no save took place.
const std::string RETURNING_PLAYER =
    R"({"BalanceSilver": 5, "BalanceGold": 7, "Experience": 650, "isFirstStart": false})";

struct Saves : Testing::PlayerDataFixture {
    // Asks for the inventory file on every event, as the inventory view does.
    void Start() {
        world.BuildScene("Menu", [this](Engine::Scene& scene) {
            // The instances are bound before DataSaveLoad is added, so they are in the container
            // by the time the component is created.
            Engine::Container& container = scene.GetContainer();
            container.BindInstance(files);
            container.BindInstance(catalog);
            container.BindInstance(inventory);
            container.BindInstance(balance);
            container.BindInstance(level);
            saves = &scene.CreateObject("Saves").Add<DataSaveLoad>();
        });
        // Both handlers are hooked up before the load below, and they read the saves pointer only
        // when an event arrives, so they reach the component of the latest Start.
        subscriptions +=
            inventory.OnInventoryStateChangedEvent.Subscribe([this](Sender s) { saves->SaveInventory(s); });
        subscriptions += inventory.ItemLoadEvent.Subscribe([this](Sender s, auto&, int) { saves->SaveInventory(s); });
        saves->InitializeSaveData();
    }

    // As a member of the derived fixture, the world is destroyed before the base's managers and
    // files that its scene was given.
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
    // Ids and marks are two parallel arrays, and ids are written as strings; the starter box is
    // stored as new.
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
    // The flag is still true, so the earlier run never finished: the box is due, but the gold
    // already stored has to be kept.
    folder.Write("GameData.json", R"({"BalanceGold": 3, "isFirstStart": true})");
    Start();
    EXPECT_THAT(OwnedIds(), ElementsAre(30));
    EXPECT_EQ(balance.GetGold(), 3);
    EXPECT_THAT(OnDisk("GameData.json"), HasSubstr(R"("isFirstStart": false)"));
}

TEST_F(Saves, AReturningPlayerIsLoadedWithoutAWriteAndEveryLaterChangeIsWritten) {
    // The id " +4 " is accepted with its spaces and sign. A save would write it differently, so
    // this text also shows whether the file was touched.
    const std::string owned = R"({"itemIds": ["1", " +4 ", "30", "20"], "isItemNew": [true, false, false, false]})";
    folder.Write("GameData.json", RETURNING_PLAYER);
    folder.Write("InventoryData.json", owned);
    std::vector<std::pair<int, int>> levels;
    subscriptions += level.LvlChange.Subscribe([&](Sender, int lvl, int total) { levels.emplace_back(lvl, total); });
    Start();

    // Only item 1 is new, so it leads in spite of its low rarity; the others follow by rarity and
    // id.
    EXPECT_THAT(OwnedIds(), ElementsAre(1, 20, 30, 4));
    // The stored 650 arrives in a single event, as level 2 with the full total.
    EXPECT_THAT(levels, ElementsAre(testing::Pair(2, 650)));
    EXPECT_EQ(OnDisk("GameData.json"), RETURNING_PLAYER);
    EXPECT_EQ(OnDisk("InventoryData.json"), owned);
    EXPECT_FALSE(IsOnDisk("InventoryData.json.corrupt"));

    // Nothing calls a save here: changing the experience, and then the gold, has to be enough to
    // bring the file up to date.
    level.AddExperience(1);
    EXPECT_THAT(OnDisk("GameData.json"), HasSubstr(R"("Experience": 651)"));
    balance.TryRemoveGold(this, 1);
    EXPECT_THAT(OnDisk("GameData.json"), HasSubstr("\"BalanceSilver\": 5,\n    \"BalanceGold\": 6"));
}

TEST_F(Saves, AnInventoryThatLoadsOnlyInPartIsCopiedAsideBeforeItIsRewritten) {
    // The id 4294967298 is 2^32 + 2 and would turn into the valid id 2 if it were cut to 32 bits.
    // Where no item can be read the player owns nothing, so the starter box 30 appears; one
    // readable item is enough to withhold it.
    const struct {
        const char* text;
        const char* logged;
        std::vector<int> ids;
    } cases[] = {
        {R"({"itemIds": ["2", "99"], "isItemNew": [true, true]})", "Unknown item ID in save file: 99", {2}},
        {R"({"itemIds": ["3x", "2"], "isItemNew": [true, true]})", "Unknown item ID in save file: 3x", {2}},
        {R"({"itemIds": ["4294967298"], "isItemNew": [true]})", "Unknown item ID in save file: 4294967298", {30}},
        {R"({"itemIds": ["2", "3"], "isItemNew": [false]})", "Data mismatch", {3, 2}},
        {R"({"itemIds": ["2"]})", "Data mismatch", {2}},
        {R"({"itemIds": ["2"], "isItemNew": "false"})", "isItemNew", {2}},
        {R"({"itemIds": ["2", )", "is damaged", {30}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The handlers of the previous case go first, so whatever the reset raises cannot save
        // over the files, and Start does not add a second set.
        subscriptions.Clear();
        inventory.Reset();
        log.lines.clear();
        folder.Remove("GameData.json");
        // With the previous copy gone, the one compared below can only come from this case.
        folder.Remove("InventoryData.json.corrupt");
        folder.Write("InventoryData.json", c.text);
        Start();
        EXPECT_EQ(OwnedIds(), c.ids);
        EXPECT_TRUE(log.Contains(c.logged));
        EXPECT_EQ(OnDisk("InventoryData.json.corrupt"), c.text);
        // A new item forces a save, which shows that the inventory is still written after a
        // partial load.
        Own(common);
        EXPECT_THAT(OnDisk("InventoryData.json"), HasSubstr("\"1\""));
    }
}

// Each case is loaded, saved, and loaded again, as a player who plays on would see it.
TEST_F(Saves, DamagedGameDataCostsOnlyWhatCannotBeReadAndNeverASecondBox) {
    // Fractions go to the nearest whole number and a half to the even one: 40.5 gives 40 and 649.6
    // gives 650. Balances stop at zero, so -500 silver becomes 0, while an experience of -650 is
    // kept. Text that cannot be parsed costs all three values.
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
        {R"({"BalanceSilver": -500, "BalanceGold": 7, "Experience": -650, "isFirstStart": false})",
         "BalanceSilver = -500 is read as 0", 0, 7, -650},
        {R"({"BalanceSilver": 5, "BalanceGold": 7, "Experience": 650, "isFirstStart": false)", "is damaged", 0, 0, 0},
        {"[5, 7, 650, false]", "is damaged", 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        folder.Remove("GameData.json.corrupt");
        folder.Write("GameData.json", c.text);
        // Owning item 4 marks the player as a returning one, so even game data that is lost
        // completely must not bring a box.
        folder.Write("InventoryData.json", R"({"itemIds": ["4"], "isItemNew": [false]})");
        // The first start reads the damaged text, the second the file that the first one saved.
        // Both must show the same values.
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
            // By the second start the file has been rewritten, so the loss is reported only once.
            if (isFirst && *c.logged) {
                EXPECT_TRUE(log.Contains(c.logged));
            }
            // Adding zero leaves the balance alone but still causes a save, which the second start
            // depends on.
            balance.TryAddSilver(this, 0);
        }
        // A copy is expected only in the cases that expect a log line, and the second start must
        // not add another.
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
    // The 9 in the damaged text is not recovered: the balance starts from 0, so adding 12 gives 12
    // and not 21.
    balance.TryAddGold(this, 12);
    EXPECT_THAT(OnDisk("GameData.json"), HasSubstr(R"("BalanceGold": 12)"));
}

TEST_F(Saves, OnlyAPlayerWhoOwnsNothingIsGivenTheStarterBox) {
    // The flag is tried absent, null, true and false, and the file is also left out, each with and
    // without items. The box is due only when nothing is owned and the flag is not false.
    const struct {
        const char* gameData;  // null: no file
        bool ownsItems, getsBox;
    } cases[] = {
        {nullptr, false, true},
        {nullptr, true, false},
        {R"({"BalanceGold": 7})", false, true},
        {R"({"BalanceGold": 7})", true, false},
        {R"({"BalanceGold": 7, "isFirstStart": null})", false, true},
        {R"({"BalanceGold": 7, "isFirstStart": null})", true, false},
        {R"({"BalanceGold": 7, "isFirstStart": true})", false, true},
        {R"({"BalanceGold": 7, "isFirstStart": true})", true, false},
        {R"({"BalanceGold": 7, "isFirstStart": false})", false, false},
        {R"({"BalanceGold": 7, "isFirstStart": false})", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(
            fmt::format("{} with{} items", c.gameData ? c.gameData : "no game data", c.ownsItems ? "" : "out"));
        subscriptions.Clear();
        inventory.Reset();
        balance.Reset();
        folder.Remove("GameData.json");
        if (c.gameData) folder.Write("GameData.json", c.gameData);
        // An empty object stands for owning nothing and keeps the previous case's items from being
        // loaded.
        folder.Write("InventoryData.json", c.ownsItems ? R"({"itemIds": ["2"], "isItemNew": [false]})" : "{}");
        Start();
        std::vector<int> owned;
        // No row sets both columns, so at most one of these two lines adds an id.
        if (c.getsBox) owned.push_back(30);
        if (c.ownsItems) owned.push_back(2);
        EXPECT_EQ(OwnedIds(), owned);
        // The balance is reset for each row, so the 7 has to come from the file and cannot be left
        // over from the row before.
        EXPECT_EQ(balance.GetGold(), c.gameData ? 7 : 0);
        EXPECT_THAT(OnDisk("GameData.json"), HasSubstr(R"("isFirstStart": false)"));
    }
}

TEST_F(Saves, AnInventoryKeepsEveryEntryThatCanBeRead) {
    // The number 3.0 is a whole id, but 3.5, true, null and an array are not ids at all. A mark
    // that is no boolean, be it "no" or 0, leaves its item new, hence two new ones in the last
    // case. A copy is made only where something was lost.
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
    // The flag in this text is false, so no box can mix with the ids that are counted.
    folder.Write("GameData.json", RETURNING_PLAYER);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        subscriptions.Clear();
        inventory.Reset();
        folder.Remove("InventoryData.json.corrupt");
        folder.Write("InventoryData.json", c.text);
        Start();
        // The marks differ between the cases and affect the order, which does not matter here.
        EXPECT_THAT(OwnedIds(), testing::UnorderedElementsAreArray(c.ids));
        EXPECT_EQ(
            std::ranges::count_if(inventory.GetAllItems(), [](const ItemPtr& item) { return item->state().isNew; }),
            c.newOnes);
        EXPECT_EQ(OnDisk("InventoryData.json.corrupt"), c.isCopied ? c.text : "");
    }
}

TEST_F(Saves, ANewPlayerGetsHisBoxEvenWhenNothingCanBeSaved) {
    // Writing goes through this temporary name, so blocking it makes the save fail while reading
    // is unaffected.
    folder.Block("GameData.json.tmp");
    Start();
    EXPECT_EQ(OwnedIds().size(), 1u);
    EXPECT_FALSE(IsOnDisk("GameData.json"));
    EXPECT_TRUE(log.Contains("Could not write"));
}

TEST_F(Saves, UnreadableGameDataIsNeitherAFirstRunNorOverwritten) {
    // The file exists but cannot be read, which must not be taken for an absent file: a box here
    // could go to a player who already has progress.
    folder.Block("GameData.json");
    Start();
    EXPECT_THAT(OwnedIds(), IsEmpty());

    folder.Remove("GameData.json");
    folder.Write("GameData.json", RETURNING_PLAYER);
    // The file is readable again, but this session never loaded it. Saving now would replace 5
    // silver and 650 experience with values that started from nothing.
    balance.TryAddSilver(this, 1);
    EXPECT_EQ(OnDisk("GameData.json"), RETURNING_PLAYER);
    EXPECT_FALSE(log.Contains("is Save game data!"));
}

// One number that its field cannot hold, among sound ones: beyond an int, beyond a float, or beyond a double.
TEST_F(Saves, ANumberBeyondItsFieldCostsOnlyThatFieldInEverySave) {
    // Four hundred nines exceed the largest double, about 1.8e308, just as 1e400 does, but written
    // as a plain whole number.
    const std::string digits(400, '9');
    // Returns silver, gold, experience and ids as one string. Without an inventory file the ids
    // are missing and the string ends in a space.
    const auto game = [this] {
        subscriptions.Clear();
        inventory.Reset();
        Start();
        return fmt::format("{} {} {} {}", balance.GetSilver(), balance.GetGold(), level.GetExperience(),
                           fmt::join(OwnedIds(), ","));
    };
    // The id is shown as the text it was written in, so 1e400 survives as it stands and nothing is
    // reported.
    const auto profile = [this] {
        ProfileSystem loaded(files);
        loaded.LoadData();
        return fmt::format("{} {} {}", loaded.GetName(), loaded.GetID(), loaded.GetAvaName());
    };
    const auto statistics = [this] {
        StatisticSave loaded(files);
        loaded.Load();
        // The time is limited to the range of a float but printed here as a double, so the lowest
        // float shows as -3.4028234663852886e+38 where the log has -3.4028235e+38.
        std::string shown = fmt::format("{}", loaded.gameTime);
        for (const CasesStatisticSave& counter : loaded.caseInfos) {
            shown += fmt::format(" {}:{}", counter.id, counter.count);
        }
        return fmt::format("{} {}", shown, fmt::join(loaded.InfoAmountStatistic.itemsRarsAmountCase, ","));
    };
    const auto battlePass = [this] {
        BattlePassManager loaded(files, random);
        loaded.LoadData();
        return fmt::format("{} {} {}", loaded.LVL(), loaded.Experience(), loaded.isBuyGoldPass());
    };
    const auto missions = [this] {
        // The config has no templates, and both lists are in the file, so what is shown was loaded
        // and not drawn. Progress above the limit is shown as read: 2147483647/3.
        const TaskConfig config;
        TaskManager loaded(files, random);
        loaded.RefreshConfig(config, catalog);
        loaded.Initialize(pass);
        std::string shown;
        for (const TaskList* list : {&loaded.GetAcrualTaskFree(), &loaded.GetAcrualTaskGold()}) {
            for (const TaskPtr& task : *list) {
                shown +=
                    fmt::format("{} {}/{} +{};", task->TaskText, task->Progression, task->MaxProgression, task->AddExp);
            }
        }
        return shown;
    };
    const auto preferences = [this] {
        const Engine::Preferences loaded(files);
        // A number too large is held as the largest double. No int can hold that, so GetInt gives
        // its fallback 9 and GetMark gives 0; GetString gives "none" for a value that is a number.
        return fmt::format("{} {} {} {}", loaded.GetInt("controls.aim_mode", 9), loaded.GetFloat("controls.hud_scale"),
                           loaded.GetString("EndTimeSpin", "none"), loaded.GetMark("ЗИМА"));
    };
    // Each row names the file to damage, how to load and print it, its text, the expected printout
    // and the expected log line. The log quotes just the first 80 characters of a long value,
    // which is why digits is cut to that length.
    const struct {
        std::string file;
        std::function<std::string()> load;
        std::string text, loaded, logged;  // nothing logged: nothing was lost
    } cases[] = {
        {"GameData.json", game,
         R"({"BalanceSilver": 5, "BalanceGold": 1e400, "Experience": 650, "isFirstStart": false})", "5 2147483647 650 ",
         "BalanceGold = 1e400 is read as 2147483647"},
        {"GameData.json", game,
         R"({"BalanceSilver": -1e400, "BalanceGold": 7, "Experience": 650, "isFirstStart": false})", "0 7 650 ",
         "BalanceSilver = -1e400 is read as 0"},
        {"GameData.json", game,
         R"({"BalanceSilver": 5, "BalanceGold": 7, "Experience": )" + digits + R"(, "isFirstStart": false})",
         "5 7 2147483647 ", "Experience = " + digits.substr(0, 80) + "... is read as 2147483647"},
        {"InventoryData.json", game, R"({"itemIds": ["1", 1e400, "2"], "isItemNew": [false, false, false]})",
         "5 7 650 2,1", "Unknown item ID in save file: 1e400"},
        {"saveProfileData.json", profile, R"({"name": "Вася", "id": 1e400, "avaName": "Cat"})", "Вася 1e400 Cat", ""},
        {"Statistic.json", statistics,
         R"({"caseDataInfos": [{"id": 20, "count": 1e400}, {"id": 30, "count": 2}], "Time": 12.5,
             "amountStatistic": {"itemsRarsAmountBox": [1, 2, 3, 4, 5, 6], "itemsRarsAmountCase": [1, 2, 3, 4]}})",
         "12.5 20:2147483647 30:2 1,2,3,4", "caseDataInfos[0].count = 1e400 is read as 2147483647"},
        {"Statistic.json", statistics,
         R"({"caseDataInfos": [{"id": 20, "count": 1}], "Time": -1e400,
             "amountStatistic": {"itemsRarsAmountBox": [1, 2, 3, 4, 5, 6], "itemsRarsAmountCase": [1, 2, 3, 4]}})",
         "-3.4028234663852886e+38 20:1 1,2,3,4", "Time = -1e400 is read as -3.4028235e+38"},
        {"BattlePass.json", battlePass, R"({"Lvl": 6, "Experience": 1e400, "isBuyGoldPass": true})",
         "6 2147483647 true", "Experience = 1e400 is read as 2147483647"},
        {"Task.json", missions,
         R"({"TasksActualFree": [{"TaskText": "Открой", "Progression": )" + digits +
             R"(, "MaxProgression": 3, "AddExp": 4, "TaskType": 1}],
             "TasksActualGold": [{"TaskText": "Скрафти", "MaxProgression": 2, "TaskType": 4, "typeRare": 3}]})",
         "Открой 2147483647/3 +4;Скрафти 0/2 +0;",
         "TasksActualFree[0].Progression = " + digits.substr(0, 80) + "... is read as 2147483647"},
        {"Preferences.json", preferences,
         R"({"controls.aim_mode": 1e400, "controls.hud_scale": 1.25, "ЗИМА": 5,
             "EndTimeSpin": "2027-01-31T18:05:09.1234567Z"})",
         "9 1.25 2027-01-31T18:05:09.1234567Z 5", "controls.aim_mode = 1e400 is read as 1.7976931348623157e+308"},
        {"Preferences.json", preferences,
         R"({"controls.aim_mode": 1, "controls.hud_scale": 1.25, "ЗИМА": 5, "EndTimeSpin": -1e400})", "1 1.25 none 5",
         "EndTimeSpin = -1e400 is read as -1.7976931348623157e+308"},
        {"Preferences.json", preferences,
         R"({"controls.aim_mode": 1, "controls.hud_scale": 1.25, "ЗИМА": 1e400,
             "EndTimeSpin": "2027-01-31T18:05:09.1234567Z"})",
         "1 1.25 2027-01-31T18:05:09.1234567Z 0", "ЗИМА = 1e400 is read as 1.7976931348623157e+308"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 100));
        // The game loader reads this file whichever one is damaged, so it starts out sound; a row
        // that damages it overwrites it on the next line.
        folder.Write("GameData.json", RETURNING_PLAYER);
        folder.Write(c.file, c.text);
        // The file stays as it is until a save, so the next start finds the same loss.
        for (int start = 0; start < 2; ++start) {
            log.lines.clear();
            EXPECT_EQ(c.load(), c.loaded);
            if (!c.logged.empty()) {
                EXPECT_TRUE(log.Contains(c.logged));
            }
        }
        // Both starts find the same loss, yet there is one copy with the original text and no
        // second one.
        EXPECT_EQ(OnDisk(c.file + ".corrupt"), c.logged.empty() ? "" : c.text);
        EXPECT_FALSE(IsOnDisk(c.file + ".corrupt.2"));
        // Several rows damage the same file, so the copy has to go before the next row looks for
        // its own.
        folder.Remove(c.file + ".corrupt");
    }
}

}
