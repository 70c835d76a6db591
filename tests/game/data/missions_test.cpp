/*
 * Checks how missions are drawn from templates, matched with reports and carried over a restart
 * through Task.json. Start can first put a stored file on disk, then configures the battle pass
 * and the task manager and initializes the latter, which loads the stored lists or draws new ones.
 * Restart builds a second manager over the same files and the same pass, so experience adds up
 * across both runs. Free and Gold read the first manager's lists; after a restart the tests turn
 * to the returned manager for its own.
 */
#include <set>

#include "game/data/player_data_fixture.h"

using namespace Orvandel;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

struct Missions : Testing::PlayerDataFixture {
    void Start(std::vector<TaskInfo> templates, const std::string& stored = "") {
        // The file has to be in place before Initialize, which decides for each list whether it is
        // loaded or drawn.
        if (!stored.empty()) folder.Write("Task.json", stored);
        config.TaskInfos = std::move(templates);
        pass.RefreshConfig(passConfig, catalog, inventory, level, balance);
        tasks.RefreshConfig(config, catalog);
        tasks.Initialize(pass);
    }

    // A second run on the same files.
    std::unique_ptr<TaskManager> Restart() {
        // Nothing is handed over from the first manager: the new one knows only the files and the
        // config as it stands now, with templates added since the first run.
        auto nextRun = std::make_unique<TaskManager>(files, random);
        nextRun->RefreshConfig(config, catalog);
        nextRun->Initialize(pass);
        return nextRun;
    }

    // The reference follows the live list, and a completed mission leaves it. A test that still
    // needs such a mission keeps its TaskPtr.
    const TaskList& Free() const { return tasks.GetAcrualTaskFree(); }
    const TaskList& Gold() const { return tasks.GetAcrualTaskGold(); }

    // The template stores the map's address, so the map has to outlive every mission made from it.
    // That is why the entries below are members.
    static TaskInfo Survive(const GameMenuInfo& map) {
        return {.TaskText = "Выживи",
                .MaxProgression = 31,
                .AddExp = 3,
                .TaskType = TaskType::GameRunTime,
                .gameMenuInfo = &map};
    }

    const GameMenuInfo docks{{.key = "docks-run", .nameMap = "Порт", .nameGame = "Побег", .nameScene = "Docks"}};
    // This entry and the next share the scene Offices, so only the key tells the two games apart.
    const GameMenuInfo runOffices{{.key = "run-offices", .nameGame = "Побег", .nameScene = "Offices"}};
    const GameMenuInfo shootOffices{{.key = "shoot-offices", .nameGame = "Стрельба", .nameScene = "Offices"}};
    const GameMenuInfo shootCourtyard{{.key = "shoot-courtyard", .nameScene = "Courtyard"}};
    const TaskInfo survive = Survive(docks);
    const TaskInfo openBoxes{
        .MaxProgression = 3, .AddExp = 4, .TaskType = TaskType::OpenBox, .collection = Collection::Vegetables};
    const TaskInfo craft{.MaxProgression = 2, .TaskType = TaskType::Crafting};
    // The interval of 1000 is far above the 8 experience that the tests compare, so Experience()
    // reads as a plain sum of rewards.
    const BattlePassConfig passConfig{.IntervalLvls = 1000, .LvlBattlePass = {{}, {}}};
    TaskConfig config;
};

TEST_F(Missions, ADrawnMissionIsFilledInAndSaved) {
    config.TasksFreeCount = 1;
    config.TasksGoldCount = 0;
    Start({survive});
    // The text joins the template's wording with the names of the game and the map, and the
    // template's limit of 31 is drawn as 30. The map is stored by key and scene alone. Field order
    // and indentation count in the comparison.
    EXPECT_EQ(OnDisk("Task.json"), R"({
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
    Start({openBoxes});
    ASSERT_THAT(Free(), SizeIs(5));
    EXPECT_THAT(Gold(), SizeIs(10));
    tasks.CheckTaskCompletion(TaskType::OpenBox, Collection::Face, 9);
    tasks.CheckTaskCompletion(TaskType::OpenCase, Collection::Vegetables, 9);
    // The limit of 3 is drawn as 2, so two reports complete the first mission for 4 experience and
    // the third starts the next one, which is found at 1 after the restart.
    for (int i = 0; i < 3; ++i) tasks.CheckTaskCompletion(TaskType::OpenBox, Collection::Vegetables, 1);
    EXPECT_EQ(pass.Experience(), 4);

    const auto nextRun = Restart();
    const TaskList& loaded = nextRun->GetAcrualTaskFree();
    ASSERT_THAT(loaded, SizeIs(4));
    EXPECT_EQ(loaded[0]->Name, "Грядка");
    EXPECT_EQ(loaded[0]->Progression, 1);
    EXPECT_EQ(loaded[1]->Progression, 0);
    // The mission already stands at 1, so adding INT_MAX directly would overflow. The report
    // completes this one mission and adds 4 once.
    nextRun->CheckTaskCompletion(TaskType::OpenBox, Collection::Vegetables, INT_MAX);
    EXPECT_EQ(pass.Experience(), 8) << "progress stops at the limit instead of wrapping";
}

TEST_F(Missions, PremiumOnesCountOnlyAfterThePurchaseAndAfterTheFreeOnes) {
    config.TasksFreeCount = 1;
    Start({survive});
    const TaskPtr third = Gold()[2];
    // Thirty would be enough to complete it, but without the purchase the premium list stays
    // whole.
    tasks.CheckTaskCompletion(third, 30);
    EXPECT_THAT(Gold(), SizeIs(10));

    pass.BuyGoldPass();
    // The free mission matches first and uses up the report; all ten premium ones are still
    // listed, so index 2 below is still the same mission.
    tasks.CheckTaskCompletion(TaskType::GameRunTime, docks, 50);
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
    Start({craft});
    std::set<std::string> names;
    // Four rarities can be asked for, so the first four missions use each once and the fifth has
    // to repeat one.
    for (int i = 0; i < 4; ++i) names.insert(Free()[i]->Name);
    EXPECT_THAT(names, testing::UnorderedElementsAre("uncamon", "rar", "epic", "legendary"));
    EXPECT_THAT(names, testing::Contains(Free()[4]->Name));

    const TaskPtr second = Free()[1];
    // The first four differ, so the second is the first match for its own rarity. Its limit of 2
    // was drawn as 1, and one report completes it.
    tasks.CheckTaskCompletion(TaskType::Crafting, second->typeRare, 1);
    EXPECT_EQ(second->Progression, 1);
    EXPECT_THAT(Free(), SizeIs(4));
}

// All three games share each map's scene.
TEST_F(Missions, OneCountsOnlyForTheGameAndMapThatItNamesAlsoAfterARestart) {
    Start({Survive(runOffices), Survive(shootOffices)}, R"({"TasksActualGold": [], "TasksActualFree": [
        {"TaskType": 2, "MaxProgression": 99, "gameMenuInfo": {"key": "run-offices"}, "mapScene": "Offices"},
        {"TaskType": 2, "MaxProgression": 99, "gameMenuInfo": {"key": "shoot-offices"}, "mapScene": "Offices"}]})");
    // Both stored missions name the scene Offices; a match by scene would give the 12 to the first
    // one.
    tasks.CheckTaskCompletion(TaskType::GameRunTime, shootOffices, 12);
    EXPECT_EQ(Free()[0]->Progression, 0);
    EXPECT_EQ(Free()[1]->Progression, 12);

    const auto nextRun = Restart();
    nextRun->CheckTaskCompletion(TaskType::GameRunTime, runOffices, 5);
    const TaskList& loaded = nextRun->GetAcrualTaskFree();
    EXPECT_EQ(loaded[0]->Progression, 5);
    EXPECT_EQ(loaded[1]->Progression, 12);
    EXPECT_THAT(OnDisk("Task.json"),
                testing::AllOf(HasSubstr(R"("key": "run-offices")"), HasSubstr(R"("key": "shoot-offices")")));
}

TEST_F(Missions, ADrawnOneKeepsItsGameAfterARestart) {
    config.TasksFreeCount = 1;
    config.TasksGoldCount = 0;
    Start({Survive(shootOffices)});
    // The new template has the same scene but another key, so a mission bound again by scene alone
    // could change its game here.
    config.TaskInfos.push_back(Survive(runOffices));
    const auto nextRun = Restart();
    nextRun->CheckTaskCompletion(TaskType::GameRunTime, runOffices, 9);
    EXPECT_EQ(nextRun->GetAcrualTaskFree().at(0)->Progression, 0);
    nextRun->CheckTaskCompletion(TaskType::GameRunTime, shootOffices, 9);
    EXPECT_EQ(nextRun->GetAcrualTaskFree().at(0)->Progression, 9);
}

// One saved without a key, or with one that no template's entry has, goes by its scene.
TEST_F(Missions, OneWithoutAKnownEntryCountsByItsSceneOrOnAnyMapThatATemplateNames) {
    Start({survive}, R"({"TasksActualGold": [], "TasksActualFree": [
        {"TaskType": 2, "MaxProgression": 99, "mapScene": "Offices", "gameMenuInfo": 5},
        {"TaskType": 2, "MaxProgression": 99},
        {"TaskType": 2, "MaxProgression": 99, "mapScene": "Courtyard", "gameMenuInfo": {"key": "moon"}}]})");
    const GameMenuInfo lowerCase{{.key = "offices", .nameScene = "offices"}};
    const GameMenuInfo noScene{{.key = "none"}};
    // The seconds are powers of two, so each total tells which reports were counted: 3 could only
    // be the first and the second together.
    const struct {
        const GameMenuInfo& played;
        int seconds;
    } reports[] = {{docks, 1}, {shootOffices, 2}, {lowerCase, 4}, {noScene, 8}, {shootCourtyard, 16}};
    for (const auto& report : reports) tasks.CheckTaskCompletion(TaskType::GameRunTime, report.played, report.seconds);
    // Only the report from Offices counts: the scene is compared with its case, so the 4 from
    // "offices" stays out. The mission with neither key nor scene takes just docks, the one map a
    // template names, and the unknown key "moon" falls back to Courtyard.
    EXPECT_EQ(Free()[0]->Progression, 2);
    EXPECT_EQ(Free()[1]->Progression, 1);
    EXPECT_EQ(Free()[2]->Progression, 16);
    EXPECT_THAT(Gold(), IsEmpty()) << "an empty list stays empty";
}

TEST_F(Missions, UnknownOnesAreDroppedAndAMissingListIsDrawn) {
    const std::string stored =
        R"({"TasksActualGold": [{"TaskType": 5}, {"collection": 16}, {"typeRare": -1}, {"Name": "kept"}]})";
    Start({craft}, stored);
    // The absent free list is drawn in full, while the premium list keeps its one surviving entry
    // and is not topped up.
    EXPECT_THAT(Free(), SizeIs(5));
    EXPECT_THAT(Gold(), SizeIs(1));
    EXPECT_EQ(log.Count("is dropped"), 3);
    EXPECT_THAT(OnDisk("Task.json"), HasSubstr("kept"));
    EXPECT_EQ(OnDisk("Task.json.corrupt"), stored);
}

TEST_F(Missions, ADamagedMissionCostsOnlyItselfAndAListOfNoneReadableIsDrawnAnew) {
    const std::string stored = R"({"TasksActualFree": [{"Name": 5, "Progression": "2", "MaxProgression": 3.2,
        "AddExp": {}, "TaskType": "1", "collection": 2}, ["x"], {"TaskType": "open"}], "TasksActualGold": [7]})";
    Start({craft}, stored);
    // Values of the wrong kind are converted where they can be: 5 becomes "5", "2" becomes 2, 3.2
    // becomes 3, and the object given for AddExp counts as 0. The array and the type "open" cost
    // their whole entry.
    ASSERT_THAT(Free(), SizeIs(1));
    EXPECT_EQ(Free()[0]->Name, "5");
    EXPECT_EQ(Free()[0]->Progression, 2);
    EXPECT_EQ(Free()[0]->MaxProgression, 3);
    EXPECT_EQ(Free()[0]->AddExp, 0);
    EXPECT_EQ(Free()[0]->TaskType, TaskType::OpenBox);
    EXPECT_EQ(Free()[0]->collection, Collection::Vegetables);
    // The stored list had an entry, but not a readable one, so it is drawn again; a list stored
    // empty would stay empty.
    EXPECT_THAT(Gold(), SizeIs(10));
    EXPECT_EQ(OnDisk("Task.json.corrupt"), stored);
}

}
