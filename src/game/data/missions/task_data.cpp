/*
 * Converts the two mission lists to and from JSON. Reading goes from the root to a list to a
 * single mission, and each level settles its own damage: a bad mission is left out, while a list
 * with nothing readable is returned as absent so that the caller can draw it. Map entries are
 * saved by key alone and become pointers into the templates' data again on reading. Both
 * directions spell out the same field names, so a renamed field must change in both.
 */
#include "game/data/missions/task_data.h"

#include "engine/core/log.h"
#include "engine/storage/json_file.h"

namespace Orvandel {

using Engine::Json;
using Engine::JsonSalvage;

namespace {

// A missing value is the first one, as an absent field reads as zero.
template <class Enum>
bool TryReadEnum(JsonSalvage& salvage, const Json& stored, std::string_view what, size_t valueCount, Enum& value) {
    // With five values, 0 to 4 are accepted, while -1 and 5 are refused and leave the output
    // untouched. The range check has to precede the cast, since the values also index the name
    // tables.
    const std::optional<int> number = stored.IsNull() ? 0 : salvage.Int(stored, what);
    if (!number || *number < 0 || static_cast<size_t>(*number) >= valueCount) return false;
    value = static_cast<Enum>(*number);
    return true;
}

// The entry is written as its key; only the templates' entries are looked for, as only they are ever drawn.
const GameMenuInfo* ReadMap(const Json& stored, std::span<const TaskInfo> templates) {
    if (!stored.IsObject() || !stored["key"].IsString()) return nullptr;
    const std::string key = stored["key"].AsString();
    if (key.empty()) return nullptr;
    for (const TaskInfo& task : templates) {
        // The result points at the entry that the template refers to, so that entry must outlive
        // the mission.
        if (task.gameMenuInfo && task.gameMenuInfo->Key() == key) return task.gameMenuInfo;
    }
    return nullptr;
}

TaskPtr ReadTask(JsonSalvage& salvage, const Json& stored, const std::string& what,
                 std::span<const TaskInfo> templates) {
    if (!stored.IsObject()) {
        salvage.Drop(what, stored);
        return nullptr;
    }
    // Builds the path that names a field to the salvage, such as "TasksActualFree[2].Progression".
    const auto name = [&](std::string_view key) { return fmt::format("{}.{}", what, key); };
    // An unreadable text or number falls back to a default and the mission survives; the three
    // enums below are stricter, because the mission is matched to reports by them.
    const auto text = [&](std::string_view key) { return salvage.Text(stored[key], name(key)).value_or(""); };
    const auto number = [&](std::string_view key) { return salvage.Int(stored[key], name(key)).value_or(0); };
    TaskInfo task;
    task.TaskText = text("TaskText");
    task.Name = text("Name");
    task.Progression = number("Progression");
    task.MaxProgression = number("MaxProgression");
    task.AddExp = number("AddExp");
    task.gameMenuInfo = ReadMap(stored["gameMenuInfo"], templates);
    task.mapScene = text("mapScene");
    if (!TryReadEnum(salvage, stored["TaskType"], name("TaskType"), TASK_TYPE_NAMES.size(), task.TaskType) ||
        !TryReadEnum(salvage, stored["collection"], name("collection"), COLLECTION_NAMES.size(), task.collection) ||
        !TryReadEnum(salvage, stored["typeRare"], name("typeRare"), TYPE_RARE_NAMES.size(), task.typeRare)) {
        Engine::Log::Warning("The saved mission \"{}\" has an unknown type, collection or rarity and is dropped",
                             task.TaskText);
        salvage.NoteLoss();
        return nullptr;
    }
    return std::make_shared<TaskInfo>(std::move(task));
}

// A list none of whose missions can be read is drawn anew, like a missing one; an empty list stays empty.
std::optional<TaskList> ReadList(JsonSalvage& salvage, const Json& stored, std::string_view key,
                                 std::span<const TaskInfo> templates) {
    const Json::Elements* elements = salvage.Array(stored, key);
    if (!elements) return std::nullopt;
    TaskList tasks;
    for (size_t i = 0; i < elements->size(); ++i) {
        // The index counts stored elements, not kept ones, so the path stays right after a dropped
        // mission. Of three elements with the second unreadable, the first and third are kept in
        // order.
        if (TaskPtr task = ReadTask(salvage, (*elements)[i], fmt::format("{}[{}]", key, i), templates)) {
            tasks.push_back(std::move(task));
        }
    }
    // Telling these cases apart matters to the caller: an empty list means that all missions were
    // completed, and drawing anew would hand out fresh ones.
    if (tasks.empty() && !elements->empty()) return std::nullopt;
    return tasks;
}

Json WriteTask(const TaskInfo& task) {
    Json stored = Json::Object();
    stored.Set("TaskText", task.TaskText);
    stored.Set("Name", task.Name);
    stored.Set("Progression", task.Progression);
    stored.Set("MaxProgression", task.MaxProgression);
    stored.Set("AddExp", task.AddExp);
    // The enums are written as their numbers, so reordering their values would change the meaning
    // of existing saves.
    stored.Set("TaskType", static_cast<int>(task.TaskType));
    stored.Set("collection", static_cast<int>(task.collection));
    stored.Set("typeRare", static_cast<int>(task.typeRare));
    // The object is written even without a map entry; ReadMap takes an empty key as no entry.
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

TaskData ReadTaskData(const Json& root, JsonSalvage& salvage, std::span<const TaskInfo> templates) {
    TaskData data;
    data.TasksActualFree = ReadList(salvage, root["TasksActualFree"], "TasksActualFree", templates);
    data.TasksActualGold = ReadList(salvage, root["TasksActualGold"], "TasksActualGold", templates);
    return data;
}

Json WriteTaskData(const TaskList& freeTasks, const TaskList& goldTasks) {
    return Json::Object().Set("TasksActualFree", WriteList(freeTasks)).Set("TasksActualGold", WriteList(goldTasks));
}

}
