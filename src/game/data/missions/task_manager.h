#pragma once

#include <functional>

#include "engine/core/event.h"
#include "engine/core/sender.h"
#include "game/data/missions/task_info.h"

namespace Engine {
class Files;
class Random;
}

namespace Orvandel {

class BattlePassManager;
class GameCaseDataConfig;
struct TaskData;

// The free and premium missions. A report advances one mission at most: the first free one that matches, else, once
// the premium track is bought, the first premium one. A completed mission pays pass experience and leaves its list.
class TaskManager {
public:
    static constexpr const char* FILE_NAME = "/Task.json";

    TaskManager(Engine::Files& files, Engine::Random& random) : _files(files), _random(random) {}

    // Raising it reports progress by type alone.
    Engine::Event<TaskType, int> CompleteGamesTasksEvents;
    // The free and the premium list, after a drawing and after a load.
    Engine::Event<const TaskList&, const TaskList&> ChangeAllTaskComplete;
    // After one mission's progress changed, also when that completed it.
    Engine::Event<const TaskPtr&, TaskListType> ChangesTasksComplete;

    void RefreshConfig(const TaskConfig& taskConfig, const GameCaseDataConfig& gameCaseDataConfig);
    // Loads the lists, or draws them; call RefreshConfig first.
    void Initialize(BattlePassManager& battlePassManager);

    void CheckTaskCompletion(TaskType completedTask, int progress);
    void CheckTaskCompletion(const TaskPtr& completedTask, int progress);
    void CheckTaskCompletion(TaskType completedTask, Collection collection, int progress);
    void CheckTaskCompletion(TaskType completedTask, TypeRare typeRare, int progress);
    void CheckTaskCompletion(TaskType completedTask, const GameMenuInfo& playedMap, int progress);

    // Each replaces its whole list, missions in progress included.
    void CreateFreeNewTask();
    void CreateGoldNewTask();

    const TaskList& GetAcrualTaskFree() const { return _taskActualFree; }
    const TaskList& GetAcrualTaskGold() const { return _taskActualGold; }
    std::vector<std::string> GetConfigMapScenes(TaskType taskType) const;

    void SaveData(Engine::Sender sender);

private:
    using Match = std::function<bool(const TaskInfo&)>;

    bool LoadData(TaskData& data);
    void Draw(TaskList& tasks, int count);
    void RefreshTaskInfo(TaskInfo& task, const TaskList& drawn);
    void AssignFreeRare(TaskInfo& task, const TaskList& drawn);
    void DrawTarget(TaskInfo& task);
    void AddProgress(const Match& isMatch, int progress);
    bool TryAddProgress(TaskList& tasks, TaskListType listType, const Match& isMatch, int progress);

    Engine::Files& _files;
    Engine::Random& _random;
    TaskList _taskActualFree;
    TaskList _taskActualGold;
    const TaskConfig* _config = nullptr;
    const GameCaseDataConfig* _catalog = nullptr;
    BattlePassManager* _battlePass = nullptr;
    Engine::Subscription _reportsByType;
};

}
