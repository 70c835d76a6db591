#pragma once

#include <vector>

#include "game/menu/missions/mission_row.h"

namespace Orvandel {

class BattlePassManager;

// The rows of the free and of the premium missions.
class UI_Task_Visualisation final : public Engine::Component {
public:
    struct List {
        Engine::UiRect* container = nullptr;
        Engine::Object* emptyState = nullptr;
        std::vector<UI_Task_MissionObj*> waitingRows;  // a completed row stays on the page, but not here
    };

    List free;
    List gold;
    Engine::Object* lockNote = nullptr;

    void Construct(BattlePassManager& passManager, GameCaseDataConfig& catalog);
    void Initialize(TaskManager& taskManager);
    void RefreshMissionsObj(const TaskPtr& taskInfo, TaskListType taskListType);
    // Replaces every row with those of the model's lists.
    void RefreshAllMissionsObj();
    void UnLockTasks();

private:
    void Fill(List& list, const TaskList& tasks);

    BattlePassManager* _passManager = nullptr;
    const GameCaseDataConfig* _catalog = nullptr;
    TaskManager* _taskManager = nullptr;
};

}
