/*
 * Declares the row of a single mission, which is built empty, filled by Refresh and frozen once
 * completed. It only points to its widgets, the catalog and the task manager, and holds the task
 * through a TaskPtr.
 */
#pragma once

#include "game/app/ui/ui_kit.h"
#include "game/data/missions/task_info.h"

namespace Orvandel {

class GameCaseDataConfig;
class TaskManager;

// One mission. Once it shows the mission as completed it never changes again.
class UI_Task_MissionObj final : public Engine::Component {
public:
    static UI_Task_MissionObj& Build(Widget parent, const GameCaseDataConfig& catalog);

    const TaskPtr& taskInfo() const { return _taskInfo; }

    void Refresh(TaskPtr taskInfo, TaskManager& taskManager);
    void MissionCompleet();
    void LockingTask(bool isLock);
    // Offers a rewarded ad, whose reward completes the mission.
    void ButtonSkipTask();
    void RewardCompletTask();

private:
    void ShowSubject();
    void ShowProgress(int progress);

    const GameCaseDataConfig* _catalog = nullptr;
    TaskManager* _taskManager = nullptr;
    // Null until the first Refresh. The page finds a row by comparing this pointer.
    TaskPtr _taskInfo;
    Engine::Image* _face = nullptr;
    Engine::Image* _picture = nullptr;
    Engine::Text* _addExpText = nullptr;
    Engine::Text* _textMission = nullptr;
    Engine::Text* _progressionText = nullptr;
    Engine::ProgressBar* _bar = nullptr;
    Engine::Object* _lockObj = nullptr;
    Engine::Object* _button = nullptr;
    Engine::Object* _compleet = nullptr;
    // Set by MissionCompleet and never cleared; Refresh returns early on it.
    bool _isCompleet = false;
};

}
