#include "game/data/missions/task_data.h"

#include "engine/core/log.h"

namespace Orvandel {

using Engine::Json;

namespace {

template <class Enum>
bool TryReadEnum(const Json& stored, size_t valueCount, Enum& value) {
    const int number = stored.AsInt();
    if (number < 0 || static_cast<size_t>(number) >= valueCount) return false;
    value = static_cast<Enum>(number);
    return true;
}

// The entry is written as its key; only the templates' entries are looked for, as only they are ever drawn.
const GameMenuInfo* ReadMap(const Json& stored, std::span<const TaskInfo> templates) {
    if (!stored.IsObject() || !stored["key"].IsString()) return nullptr;
    const std::string key = stored["key"].AsString();
    if (key.empty()) return nullptr;
    for (const TaskInfo& task : templates) {
        if (task.gameMenuInfo && task.gameMenuInfo->Key() == key) return task.gameMenuInfo;
    }
    return nullptr;
}

TaskPtr ReadTask(const Json& stored, std::span<const TaskInfo> templates) {
    TaskInfo task;
    task.TaskText = stored["TaskText"].AsString();
    task.Name = stored["Name"].AsString();
    task.Progression = stored["Progression"].AsInt();
    task.MaxProgression = stored["MaxProgression"].AsInt();
    task.AddExp = stored["AddExp"].AsInt();
    task.gameMenuInfo = ReadMap(stored["gameMenuInfo"], templates);
    task.mapScene = stored["mapScene"].AsString();
    if (!TryReadEnum(stored["TaskType"], TASK_TYPE_NAMES.size(), task.TaskType) ||
        !TryReadEnum(stored["collection"], COLLECTION_NAMES.size(), task.collection) ||
        !TryReadEnum(stored["typeRare"], TYPE_RARE_NAMES.size(), task.typeRare)) {
        Engine::Log::Warning("The saved mission \"{}\" has an unknown type, collection or rarity and is dropped",
                             task.TaskText);
        return nullptr;
    }
    return std::make_shared<TaskInfo>(std::move(task));
}

std::optional<TaskList> ReadList(const Json& stored, std::span<const TaskInfo> templates) {
    if (stored.IsNull()) return std::nullopt;
    TaskList tasks;
    for (const Json& element : stored.AsArray()) {
        if (TaskPtr task = ReadTask(element, templates)) tasks.push_back(std::move(task));
    }
    return tasks;
}

Json WriteTask(const TaskInfo& task) {
    Json stored = Json::Object();
    stored.Set("TaskText", task.TaskText);
    stored.Set("Name", task.Name);
    stored.Set("Progression", task.Progression);
    stored.Set("MaxProgression", task.MaxProgression);
    stored.Set("AddExp", task.AddExp);
    stored.Set("TaskType", static_cast<int>(task.TaskType));
    stored.Set("collection", static_cast<int>(task.collection));
    stored.Set("typeRare", static_cast<int>(task.typeRare));
    stored.Set("gameMenuInfo", Json::Object().Set("key", task.gameMenuInfo ? task.gameMenuInfo->Key() : ""));
    stored.Set("mapScene", task.mapScene);
    return stored;
}

Json WriteList(const TaskList& tasks) {
    Json stored = Json::Array();
    for (const TaskPtr& task : tasks) stored.Push(WriteTask(*task));
    return stored;
}

}

TaskData ReadTaskData(const Json& root, std::span<const TaskInfo> templates) {
    TaskData data;
    data.TasksActualFree = ReadList(root["TasksActualFree"], templates);
    data.TasksActualGold = ReadList(root["TasksActualGold"], templates);
    return data;
}

Json WriteTaskData(const TaskList& freeTasks, const TaskList& goldTasks) {
    return Json::Object().Set("TasksActualFree", WriteList(freeTasks)).Set("TasksActualGold", WriteList(goldTasks));
}

}
