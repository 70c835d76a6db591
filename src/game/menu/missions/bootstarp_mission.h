/*
 * Declares the component that ties the mission model to its page: Construct supplies the
 * dependencies, InitializeMission starts the model and subscribes, and later mission changes reach
 * the page through the refresh methods.
 */
#pragma once

#include "engine/scene/component.h"
#include "game/data/missions/task_info.h"

namespace Orvandel {

class BattlePassManager;
class GameCaseDataConfig;
class TaskManager;
class UI_Task_Visualisation;
struct TaskConfig;

// Starts the missions, and passes their changes on to their page.
class BootstarpMission final : public Engine::Component {
public:
    // Must be set before InitializeMission, which draws into it.
    UI_Task_Visualisation* visualisation = nullptr;

    void Construct(TaskManager& taskManager, BattlePassManager& passManager, TaskConfig& taskConfig,
                   GameCaseDataConfig& catalog);
    void InitializeMission();
    void RefreshVisualisation(const TaskPtr& taskInfo, TaskListType taskListType);
    void RefreshAllTaskVisualisation();
    void RefreshUILockTasks(const BattlePassManager& battlePassManager);
    // Offers a rewarded ad, whose reward is UpdateMissions.
    void ButtonUpdateMissions();
    void UpdateMissions();
    void AddPoint();

private:
    // Not owned, and null until Construct; InitializeMission dereferences all four without a
    // check.
    TaskManager* _taskManager = nullptr;
    BattlePassManager* _passManager = nullptr;
    const TaskConfig* _taskConfig = nullptr;
    const GameCaseDataConfig* _catalog = nullptr;
};

}
