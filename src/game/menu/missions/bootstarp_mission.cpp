/*
 * Connects the mission model to the missions page. Construct must store the four dependencies
 * before InitializeMission uses them; that call loads the model, draws the page and then
 * subscribes to changes. From there a change to one mission redraws one row, a change of the lists
 * rebuilds all rows, and buying the gold pass lifts the locks.
 */
#include "game/menu/missions/bootstarp_mission.h"

#include "game/app/ads/rewarded_offer.h"
#include "game/data/battle_pass/battle_pass_manager.h"
#include "game/data/missions/task_manager.h"
#include "game/menu/missions/missions_view.h"

namespace Orvandel {

void BootstarpMission::Construct(TaskManager& taskManager, BattlePassManager& passManager, TaskConfig& taskConfig,
                                 GameCaseDataConfig& catalog) {
    _taskManager = &taskManager;
    _passManager = &passManager;
    _taskConfig = &taskConfig;
    _catalog = &catalog;
}

void BootstarpMission::InitializeMission() {
    // The order matters: the view draws the lists the manager holds after its Initialize, and the
    // listeners come last because they need the manager pointer that the view stores in its own
    // Initialize.
    _taskManager->RefreshConfig(*_taskConfig, *_catalog);
    _taskManager->Initialize(*_passManager);
    visualisation->Initialize(*_taskManager);
    _taskManager->ChangesTasksComplete.Listen(
        *this, [this](const TaskPtr& task, TaskListType list) { RefreshVisualisation(task, list); });
    _taskManager->ChangeAllTaskComplete.Listen(
        *this, [this](const TaskList&, const TaskList&) { RefreshAllTaskVisualisation(); });
    _passManager->BuyGoldPassAction.Listen(*this, [this] { visualisation->UnLockTasks(); });
}

void BootstarpMission::RefreshVisualisation(const TaskPtr& taskInfo, TaskListType taskListType) {
    visualisation->RefreshMissionsObj(taskInfo, taskListType);
}

void BootstarpMission::RefreshAllTaskVisualisation() {
    visualisation->RefreshAllMissionsObj();
}

void BootstarpMission::RefreshUILockTasks(const BattlePassManager& battlePassManager) {
    if (battlePassManager.isBuyGoldPass()) visualisation->UnLockTasks();
}

void BootstarpMission::ButtonUpdateMissions() {
    Ads::OfferRewarded(*this, &BootstarpMission::UpdateMissions, "Реклама для обновления миссий еще не загружена!");
}

void BootstarpMission::UpdateMissions() {
    // Nothing is redrawn here; the page follows when the manager raises ChangeAllTaskComplete.
    _taskManager->CreateFreeNewTask();
    _taskManager->CreateGoldNewTask();
}

void BootstarpMission::AddPoint() {
    _taskManager->CheckTaskCompletion(TaskType::OpenCase, 1);
}

}
