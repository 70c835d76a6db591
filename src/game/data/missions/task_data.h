#pragma once

#include <optional>
#include <span>

#include "engine/storage/json.h"
#include "game/data/missions/task_info.h"

namespace Engine {
class JsonSalvage;
}

namespace Orvandel {

// The missions file. A list that the file lacks is drawn anew, while an empty one stays empty.
struct TaskData {
    std::optional<TaskList> TasksActualFree;
    std::optional<TaskList> TasksActualGold;
};

// Takes whatever can be read. Drops, with a warning, a mission whose type, collection or rarity the game does not know.
// A mission's map entry is found by its key among the templates' entries; without one the mission is matched to maps
// by its scene.
TaskData ReadTaskData(const Engine::Json& root, Engine::JsonSalvage& salvage, std::span<const TaskInfo> templates);
Engine::Json WriteTaskData(const TaskList& freeTasks, const TaskList& goldTasks);

}
