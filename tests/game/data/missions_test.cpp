#include <set>

#include "game/data/player_data_fixture.h"

using namespace Orvandel;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

struct Missions : Testing::PlayerDataFixture {
    void Start(const TaskInfo& onlyTemplate, const std::string& stored = "") {
        if (!stored.empty()) folder.Write("Task.json", stored);
        config.TaskInfos = {onlyTemplate};
        pass.RefreshConfig(passConfig, catalog, inventory, level, balance);
        tasks.RefreshConfig(config, catalog);
        tasks.Initialize(pass);
    }

    const TaskList& Free() const { return tasks.GetAcrualTaskFree(); }
    const TaskList& Gold() const { return tasks.GetAcrualTaskGold(); }

    const GameMenuInfo docks{{.key = "docks-run", .nameMap = "Порт", .nameGame = "Побег", .nameScene = "Docks"}};
    const TaskInfo survive{.TaskText = "Выживи",
                           .MaxProgression = 31,
                           .AddExp = 3,
                           .TaskType = TaskType::GameRunTime,
                           .gameMenuInfo = &docks};
    const TaskInfo openBoxes{
        .MaxProgression = 3, .AddExp = 4, .TaskType = TaskType::OpenBox, .collection = Collection::Vegetables};
    const TaskInfo craft{.MaxProgression = 2, .TaskType = TaskType::Crafting};
    const BattlePassConfig passConfig{.IntervalLvls = 1000, .LvlBattlePass = {{}, {}}};
    TaskConfig config;
};

TEST_F(Missions, ADrawnMissionIsFilledInAndSaved) {
    config.TasksFreeCount = 1;
    config.TasksGoldCount = 0;
    Start(survive);
    EXPECT_EQ(folder.Read("Task.json"), R"({
    "TasksActualFree": [
        {
            "TaskText": "Выживи Побег на карте Порт",
            "Name": "",
            "Progression": 0,
            "MaxProgression": 30,
            "AddExp": 3,
            "TaskType": 2,
            "collection": 0,
            "typeRare": 0,
            "gameMenuInfo": {
                "key": "docks-run"
            },
            "mapScene": "Docks"
        }
    ],
    "TasksActualGold": []
})");
}

TEST_F(Missions, AReportAdvancesOnlyTheFirstMatchAndProgressSurvivesARestart) {
    Start(openBoxes);
    ASSERT_THAT(Free(), SizeIs(5));
    EXPECT_THAT(Gold(), SizeIs(10));
    tasks.CheckTaskCompletion(TaskType::OpenBox, Collection::Face, 9);
    tasks.CheckTaskCompletion(TaskType::OpenCase, Collection::Vegetables, 9);
    for (int i = 0; i < 3; ++i) tasks.CheckTaskCompletion(TaskType::OpenBox, Collection::Vegetables, 1);
    EXPECT_EQ(pass.Experience(), 4);

    TaskManager nextRun(files, random);
    nextRun.RefreshConfig(config, catalog);
    nextRun.Initialize(pass);
    const TaskList& loaded = nextRun.GetAcrualTaskFree();
    ASSERT_THAT(loaded, SizeIs(4));
    EXPECT_EQ(loaded[0]->Name, "Грядка");
    EXPECT_EQ(loaded[0]->Progression, 1);
    EXPECT_EQ(loaded[1]->Progression, 0);
    nextRun.CheckTaskCompletion(TaskType::OpenBox, Collection::Vegetables, INT_MAX);
    EXPECT_EQ(pass.Experience(), 8) << "progress stops at the limit instead of wrapping";
}

TEST_F(Missions, PremiumOnesCountOnlyAfterThePurchaseAndAfterTheFreeOnes) {
    config.TasksFreeCount = 1;
    Start(survive);
    const TaskPtr third = Gold()[2];
    tasks.CheckTaskCompletion(third, 30);
    EXPECT_THAT(Gold(), SizeIs(10));

    pass.BuyGoldPass();
    tasks.CheckTaskCompletion(TaskType::GameRunTime, "Docks", 50);
    EXPECT_THAT(Free(), IsEmpty());
    EXPECT_THAT(Gold(), SizeIs(10));

    std::vector<std::pair<TaskPtr, TaskListType>> changes;
    subscriptions += tasks.ChangesTasksComplete.Subscribe(
        [&](const TaskPtr& task, TaskListType list) { changes.emplace_back(task, list); });
    tasks.CheckTaskCompletion(Gold()[2], 30);
    EXPECT_THAT(changes, testing::ElementsAre(testing::Pair(third, TaskListType::Gold)));
    EXPECT_THAT(Gold(), testing::Not(testing::Contains(third)));
}

TEST_F(Missions, CraftingOnesAskForDifferentRaritiesWhileAnyIsLeft) {
    Start(craft);
    std::set<std::string> names;
    for (int i = 0; i < 4; ++i) names.insert(Free()[i]->Name);
    EXPECT_THAT(names, testing::UnorderedElementsAre("uncamon", "rar", "epic", "legendary"));
    EXPECT_THAT(names, testing::Contains(Free()[4]->Name));

    const TaskPtr second = Free()[1];
    tasks.CheckTaskCompletion(TaskType::Crafting, second->typeRare, 1);
    EXPECT_EQ(second->Progression, 1);
    EXPECT_THAT(Free(), SizeIs(4));
}

TEST_F(Missions, OneWithoutASceneCountsOnAnyMapThatATemplateNames) {
    Start(survive, R"({"TasksActualGold": [], "TasksActualFree": [
        {"TaskType": 2, "MaxProgression": 99, "mapScene": "Offices", "gameMenuInfo": 5},
        {"TaskType": 2, "MaxProgression": 99}]})");
    tasks.CheckTaskCompletion(TaskType::GameRunTime, "Docks", 1);
    tasks.CheckTaskCompletion(TaskType::GameRunTime, "Offices", 2);
    tasks.CheckTaskCompletion(TaskType::GameRunTime, "offices", 4);
    tasks.CheckTaskCompletion(TaskType::GameRunTime, "", 8);
    EXPECT_EQ(Free()[0]->Progression, 2);
    EXPECT_EQ(Free()[1]->Progression, 1);
    EXPECT_THAT(Gold(), IsEmpty()) << "an empty list stays empty";
}

TEST_F(Missions, UnknownOnesAreDroppedAndAMissingListIsDrawn) {
    const std::string stored =
        R"({"TasksActualGold": [{"TaskType": 5}, {"collection": 16}, {"typeRare": -1}, {"Name": "kept"}]})";
    Start(craft, stored);
    EXPECT_THAT(Free(), SizeIs(5));
    EXPECT_THAT(Gold(), SizeIs(1));
    EXPECT_EQ(log.Count("is dropped"), 3);
    EXPECT_THAT(folder.Read("Task.json"), HasSubstr("kept"));
    EXPECT_EQ(folder.Read("Task.json.corrupt"), stored);
}

TEST_F(Missions, ADamagedMissionCostsOnlyItselfAndAListOfNoneReadableIsDrawnAnew) {
    const std::string stored = R"({"TasksActualFree": [{"Name": 5, "Progression": "2", "MaxProgression": 3.2,
        "AddExp": {}, "TaskType": "1", "collection": 2}, ["x"], {"TaskType": "open"}], "TasksActualGold": [7]})";
    Start(craft, stored);
    ASSERT_THAT(Free(), SizeIs(1));
    EXPECT_EQ(Free()[0]->Name, "5");
    EXPECT_EQ(Free()[0]->Progression, 2);
    EXPECT_EQ(Free()[0]->MaxProgression, 3);
    EXPECT_EQ(Free()[0]->AddExp, 0);
    EXPECT_EQ(Free()[0]->TaskType, TaskType::OpenBox);
    EXPECT_EQ(Free()[0]->collection, Collection::Vegetables);
    EXPECT_THAT(Gold(), SizeIs(10));
    EXPECT_EQ(folder.Read("Task.json.corrupt"), stored);
}

}
