#pragma once

#include <array>
#include <memory>
#include <vector>

#include "game/data/catalog/game_menu_info.h"

namespace Orvandel {

// The values are stored in the missions file. Nothing reports Vibit progress.
enum class TaskType { OpenCase, OpenBox, GameRunTime, Vibit, Crafting };
inline constexpr std::array<std::string_view, 5> TASK_TYPE_NAMES = {"OpenCase", "OpenBox", "GameRunTime", "Vibit",
                                                                    "Crafting"};

enum class TaskListType { Free, Gold };

// A mission, or the template that missions are drawn from.
struct TaskInfo {
    std::string TaskText{};
    std::string Name{};  // the container's title or the rarity's name, shown after the text
    int Progression = 0;
    int MaxProgression = 0;  // the target; in a template, the drawn target's exclusive upper bound
    int AddExp = 0;          // pass experience
    Orvandel::TaskType TaskType = Orvandel::TaskType::OpenCase;
    Collection collection = Collection::None;
    TypeRare typeRare = TypeRare::camon;
    const GameMenuInfo* gameMenuInfo = nullptr;  // the game and map; null when a saved key names no template's map
    std::string mapScene{};
};

// Missions are told apart by identity: two drawn from one template may look alike.
using TaskPtr = std::shared_ptr<TaskInfo>;
using TaskList = std::vector<TaskPtr>;

struct TaskConfig {
    int TasksFreeCount = 5;
    int TasksGoldCount = 10;
    std::vector<TaskInfo> TaskInfos{};
};

// The lowest target that a mission of this type is drawn with: openings, seconds or crafts.
constexpr int MinimumTarget(TaskType type) {
    switch (type) {
        case TaskType::OpenBox: return 2;
        case TaskType::GameRunTime: return 30;
        default: return 1;
    }
}

}
