/*
 * Draws missions from the config's templates, keeps the free and premium lists, and turns progress
 * reports into pass experience. RefreshConfig must come before Initialize, which loads each list
 * or draws it. The CheckTaskCompletion overloads differ only in the test they build; AddProgress
 * offers the report to the free list first, and TryAddProgress applies it to the first match. A
 * drawing or an applied report ends by writing both lists to the file.
 */
#include "game/data/missions/task_manager.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/storage/json_file.h"
#include "game/data/battle_pass/battle_pass_manager.h"
#include "game/data/catalog/game_case_data_config.h"
#include "game/data/missions/task_data.h"
#include "game/data/missions/task_map_rules.h"
#include "game/data/saturating.h"

namespace Orvandel {

namespace {

constexpr std::array CRAFTED_RARITIES = {TypeRare::uncamon, TypeRare::rar, TypeRare::epic, TypeRare::legendary};

template <class T>
const T& Pick(Engine::Random& random, const std::vector<T>& entries) {
    // The upper bound of Range is exclusive: four entries give an index from 0 to 3.
    return entries.at(static_cast<size_t>(random.Range(0, static_cast<int>(entries.size()))));
}

}

void TaskManager::RefreshConfig(const TaskConfig& taskConfig, const GameCaseDataConfig& gameCaseDataConfig) {
    // Only the addresses are kept, so both objects must outlive their use here.
    _config = &taskConfig;
    _catalog = &gameCaseDataConfig;
}

void TaskManager::Initialize(BattlePassManager& battlePassManager) {
    _battlePass = &battlePassManager;

    TaskData data;
    const bool isLoaded = LoadData(data);
    // Both lists are filled before either is drawn, because Draw saves and announces the two
    // together. Drawing the free list first would overwrite the saved premium missions with an
    // empty list.
    _taskActualFree = data.TasksActualFree.value_or(TaskList());
    _taskActualGold = data.TasksActualGold.value_or(TaskList());
    if (!data.TasksActualFree) CreateFreeNewTask();
    if (!data.TasksActualGold) CreateGoldNewTask();
    // When no file was read, both lists were drawn above and Draw has already announced them.
    if (isLoaded) ChangeAllTaskComplete.Raise(_taskActualFree, _taskActualGold);

    _reportsByType = CompleteGamesTasksEvents.Subscribe(
        [this](TaskType type, int progress) { CheckTaskCompletion(type, progress); });
}

bool TaskManager::LoadData(TaskData& data) {
    const std::span<const TaskInfo> templates = _config ? std::span(_config->TaskInfos) : std::span<const TaskInfo>();
    Engine::JsonSalvage salvage(_files, FILE_NAME);
    const auto read = [&](const Engine::Json& root) { data = ReadTaskData(root, salvage, templates); };
    return ReadJsonFile(salvage, read) == Engine::FileStatus::Read;
}

void TaskManager::SaveData(Engine::Sender) {
    _files.Write(FILE_NAME, WriteTaskData(_taskActualFree, _taskActualGold).Dump());
}

void TaskManager::CreateFreeNewTask() {
    Draw(_taskActualFree, _config->TasksFreeCount);
}

void TaskManager::CreateGoldNewTask() {
    Draw(_taskActualGold, _config->TasksGoldCount);
}

void TaskManager::Draw(TaskList& tasks, int count) {
    tasks.clear();
    for (int i = 0; i < count; ++i) {
        // Copies the template, so the changes below leave it intact for later drawings. Templates
        // are not used up, and one may be picked twice.
        auto task = std::make_shared<TaskInfo>(Pick(_random, _config->TaskInfos));
        RefreshTaskInfo(*task, tasks);
        tasks.push_back(std::move(task));
    }
    ChangeAllTaskComplete.Raise(_taskActualFree, _taskActualGold);
    SaveData(this);
}

void TaskManager::RefreshTaskInfo(TaskInfo& task, const TaskList& drawn) {
    switch (task.TaskType) {
        case TaskType::OpenCase:
            // Without a case of this collection the mission keeps its template's name and target.
            if (const CasesData* caseInfo = FirstOfCollection(_catalog->casesDatas, task.collection)) {
                task.Name = caseInfo->title();
                DrawTarget(task);
            }
            break;
        case TaskType::OpenBox:
            if (const BoxData* boxInfo = FirstOfCollection(_catalog->boxesDatas, task.collection)) {
                Engine::Log::Info("Бокс колекция не пустая");
                task.Name = boxInfo->title();
                DrawTarget(task);
            }
            break;
        case TaskType::GameRunTime:
            // A template of this type must have a map entry. The scene is stored beside it so that
            // the mission can still be matched if its saved key is no longer found.
            task.TaskText += " " + task.gameMenuInfo->NameGame() + " на карте " + task.gameMenuInfo->NameMap();
            task.mapScene = task.gameMenuInfo->NameScene();
            DrawTarget(task);
            break;
        case TaskType::Crafting: AssignFreeRare(task, drawn); break;
        case TaskType::Vibit: break;
    }
}

// Prefers a rarity that no mission of the list asks for yet.
void TaskManager::AssignFreeRare(TaskInfo& task, const TaskList& drawn) {
    std::vector<TypeRare> candidates;
    for (const TypeRare rarity : CRAFTED_RARITIES) {
        // Looks at every mission drawn so far, whatever its type. If they hold uncamon and epic,
        // the choice is between rar and legendary; once all four are taken, all four are open
        // again.
        if (std::ranges::count(drawn, rarity, &TaskInfo::typeRare) == 0) candidates.push_back(rarity);
    }
    if (candidates.empty()) candidates.assign(CRAFTED_RARITIES.begin(), CRAFTED_RARITIES.end());
    task.typeRare = Pick(_random, candidates);
    task.Name = NameOf(task.typeRare);
    DrawTarget(task);
}

void TaskManager::DrawTarget(TaskInfo& task) {
    // Replaces the template's bound with the drawn target. A box mission with a bound of 6 gets a
    // target from 2 to 5, so the bound must lie above the minimum.
    task.MaxProgression = _random.Range(MinimumTarget(task.TaskType), task.MaxProgression);
}

void TaskManager::CheckTaskCompletion(TaskType completedTask, int progress) {
    AddProgress([&](const TaskInfo& task) { return task.TaskType == completedTask; }, progress);
}

void TaskManager::CheckTaskCompletion(const TaskPtr& completedTask, int progress) {
    // Compares addresses, so a twin from the same template does not advance, nor does a mission
    // that has left its list.
    AddProgress([wanted = completedTask.get()](const TaskInfo& task) { return &task == wanted; }, progress);
}

void TaskManager::CheckTaskCompletion(TaskType completedTask, Collection collection, int progress) {
    AddProgress([&](const TaskInfo& task) { return task.TaskType == completedTask && task.collection == collection; },
                progress);
}

void TaskManager::CheckTaskCompletion(TaskType completedTask, TypeRare typeRare, int progress) {
    AddProgress([&](const TaskInfo& task) { return task.TaskType == completedTask && task.typeRare == typeRare; },
                progress);
}

void TaskManager::CheckTaskCompletion(TaskType completedTask, const GameMenuInfo& playedMap, int progress) {
    // Gathered once here, as the test runs for each mission until one matches.
    const std::vector<std::string> configScenes = GetConfigMapScenes(completedTask);
    const auto isMatch = [&](const TaskInfo& task) {
        return task.TaskType == completedTask &&
               BattlePass::TaskMapRules::IsForMap(task.gameMenuInfo, task.mapScene, playedMap, configScenes);
    };
    AddProgress(isMatch, progress);
}

std::vector<std::string> TaskManager::GetConfigMapScenes(TaskType taskType) const {
    std::vector<std::string> scenes;
    if (!_config) return scenes;
    for (const TaskInfo& task : _config->TaskInfos) {
        if (task.TaskType == taskType && task.gameMenuInfo) scenes.push_back(task.gameMenuInfo->NameScene());
    }
    return scenes;
}

void TaskManager::AddProgress(const Match& isMatch, int progress) {
    // A match in the free list ends the report, and what exceeds its target is not passed on.
    // Reports before Initialize have no effect, as there is no pass to pay into.
    if (!_battlePass || TryAddProgress(_taskActualFree, TaskListType::Free, isMatch, progress)) return;
    if (_battlePass->isBuyGoldPass()) TryAddProgress(_taskActualGold, TaskListType::Gold, isMatch, progress);
}

bool TaskManager::TryAddProgress(TaskList& tasks, TaskListType listType, const Match& isMatch, int progress) {
    const auto found = std::ranges::find_if(tasks, [&](const TaskPtr& task) { return isMatch(*task); });
    if (found == tasks.end()) return false;

    // A copy of the pointer keeps the mission alive for the event after it has been erased from
    // the list.
    const TaskPtr task = *found;
    // Progress may pass the target: 4 of 5 plus 3 gives 7, which completes the mission. Saturation
    // keeps a huge report from overflowing.
    task->Progression = SaturatingAdd(task->Progression, progress);
    if (task->Progression >= task->MaxProgression) {
        _battlePass->AddExperience(task->AddExp);
        std::erase(tasks, task);
    }
    // Raised after the erasure, so listeners see the list without a completed mission.
    ChangesTasksComplete.Raise(task, listType);
    SaveData(this);
    return true;
}

}
