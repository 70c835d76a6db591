/*
 * Creates and updates the mission rows of both lists. Initialize fills them from the task manager
 * and sets the locks; RefreshMissionsObj then updates one row, while RefreshAllMissionsObj
 * discards all rows and runs Initialize again. Construct must come first, since filling needs the
 * catalog and the locks need the pass manager.
 */
#include "game/menu/missions/missions_view.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "game/data/battle_pass/battle_pass_manager.h"
#include "game/data/catalog/game_case_data_config.h"
#include "game/data/missions/task_manager.h"

namespace Orvandel {

void UI_Task_Visualisation::Construct(BattlePassManager& passManager, GameCaseDataConfig& catalog) {
    _passManager = &passManager;
    _catalog = &catalog;
}

void UI_Task_Visualisation::Initialize(TaskManager& taskManager) {
    _taskManager = &taskManager;
    Fill(free, taskManager.GetAcrualTaskFree());
    Fill(gold, taskManager.GetAcrualTaskGold());
    // Every gold row is locked first and released if the pass is already owned, so a rebuild ends
    // with the same locks as a first start.
    for (UI_Task_MissionObj* row : gold.waitingRows) row->LockingTask(true);
    if (_passManager->isBuyGoldPass()) UnLockTasks();
}

void UI_Task_Visualisation::Fill(List& list, const TaskList& tasks) {
    GetScene().Build([&] {
        for (const TaskPtr& task : tasks) {
            list.waitingRows.push_back(&UI_Task_MissionObj::Build(*list.container, *_catalog));
            list.waitingRows.back()->Refresh(task, *_taskManager);
        }
    });
    list.emptyState->SetActive(tasks.empty());
}

void UI_Task_Visualisation::RefreshMissionsObj(const TaskPtr& taskInfo, TaskListType taskListType) {
    auto& rows = (taskListType == TaskListType::Free ? free : gold).waitingRows;
    const auto row = std::ranges::find(rows, taskInfo, &UI_Task_MissionObj::taskInfo);
    // A row that was completed here is no longer listed, so a repeated notice neither redraws it
    // nor plays the sound again.
    if (row == rows.end()) return;
    (*row)->Refresh(taskInfo, *_taskManager);
    if (taskInfo->Progression < taskInfo->MaxProgression) return;
    // Comes after Refresh because erasing invalidates the iterator.
    rows.erase(row);
    UiKit::PlaySound(GetWorld(), "mission-done");
}

void UI_Task_Visualisation::RefreshAllMissionsObj() {
    for (List* list : {&free, &gold}) {
        list->waitingRows.clear();
        // Goes through the children and not waitingRows, which lacks the rows completed earlier.
        for (const auto& row : list->container->GetObject().Children()) {
            // It lives to the end of the frame, and must not be drawn among the new rows.
            row->SetActive(false);
            row->Destroy();
        }
    }
    Initialize(*_taskManager);
}

void UI_Task_Visualisation::UnLockTasks() {
    for (UI_Task_MissionObj* row : gold.waitingRows) row->LockingTask(false);
    lockNote->SetActive(false);
}

}
