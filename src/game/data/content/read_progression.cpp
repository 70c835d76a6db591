/*
 * Reads the battle pass and the mission templates, which build on the characters, shop and maps
 * already in the ContentReader. Each reward is stored once, and the levels refer to it by key. A
 * mission template carries a target and, depending on its type, a collection or a map.
 */
#include <algorithm>

#include "game/data/content/content_reader.h"

namespace Orvandel {

using Engine::ContentNode;

namespace {

constexpr int MAX_MISSIONS_IN_A_LIST = 100;

RewardItem ReadReward(const ContentReader& reader, const ContentNode& entry) {
    RewardItem reward;
    reward.nameReward = entry["name"].Text();
    reward.iconReward = &reader.assets.GetSprite(entry["icon"]);
    reward.rewardType = entry["type"].AsEnum<RewardType>(REWARD_TYPE_NAMES);

    // The items key is read for these two types alone. On another type it stays unread, and the
    // check for unread keys after the file then refuses it.
    if (reward.rewardType == RewardType::Items || reward.rewardType == RewardType::ItemsFinal) {
        for (const ContentNode& name : entry["items"].Items()) reward.itemInfos.push_back(&reader.characters.Get(name));
        if (reward.itemInfos.empty()) entry["items"].Fail("needs at least one character");
    }
    // Such a reward names no particular case, so it is enough that the shop has one. The shop must
    // have been read by now, or this would fail for each reward of the type.
    if (reward.rewardType == RewardType::Cases && reader.content.cases.empty()) {
        entry["type"].Fail("the shop has no case to draw");
    }
    return reward;
}

// Makes sure that a mission to open a container can be completed: at least one of the given kind
// must belong to the collection. Several matches are accepted.
Collection ReadCollectionOfOne(const auto& containers, const ContentNode& node) {
    const auto collection = node.AsEnum<Collection>(COLLECTION_NAMES);
    if (std::ranges::count(containers, collection, &LootContainerConfig::collection) == 0) {
        node.Fail("the shop has no such container of this collection");
    }
    return collection;
}

TaskInfo ReadTemplate(const ContentReader& reader, const ContentNode& entry) {
    TaskInfo task;
    task.TaskText = entry["text"].Text();
    task.TaskType = entry["type"].AsEnum<TaskType>(TASK_TYPE_NAMES);
    // The target must be greater than MinimumTarget: if that gives 1 for a type, the smallest
    // accepted value is 2.
    task.MaxProgression = entry["maxProgression"].Int(MinimumTarget(task.TaskType) + 1);
    task.AddExp = entry["addExp"].Int(0);
    switch (task.TaskType) {
        case TaskType::OpenCase:
            task.collection = ReadCollectionOfOne(reader.content.cases, entry["collection"]);
            break;
        case TaskType::OpenBox: task.collection = ReadCollectionOfOne(reader.content.boxes, entry["collection"]); break;
        case TaskType::GameRunTime: task.gameMenuInfo = &reader.maps.Get(entry["map"]); break;
        // No break is needed here, since Fail throws.
        case TaskType::Vibit: entry["type"].Fail("nothing in the game advances such a mission");
        case TaskType::Crafting: break;
    }
    return task;
}

}

void ReadBattlePass(ContentReader& reader, const ContentNode& file) {
    BattlePassConfig& pass = reader.content.battlePass;
    file.Read("intervalLvls", pass.IntervalLvls, 1);
    file.Read("cost", pass.Cost, 0, ContentReader::MAX_COST);

    // These keys matter only while this file is read, so the table is local, unlike those in
    // ContentReader. The levels are read after the rewards because they look them up here.
    NamedEntries<const RewardItem> rewards("reward");
    for (const ContentNode& entry : file["rewards"].Items()) {
        const RewardItem& reward = reader.content.rewards.emplace_back(ReadReward(reader, entry));
        rewards.Add(entry["key"], reward);
        pass.Rewards.push_back(&reward);
    }
    // A level may leave out either slot, which gives null. A slot that names an unknown reward is
    // still an error.
    const auto readSlot = [&](const ContentNode& slot) { return slot ? &rewards.Get(slot) : nullptr; };
    for (const ContentNode& level : file["levels"].Items()) {
        pass.LvlBattlePass.push_back({readSlot(level["free"]), readSlot(level["gold"])});
    }
    if (pass.LvlBattlePass.empty()) file["levels"].Fail("needs at least one level");
}

void ReadMissions(ContentReader& reader, const ContentNode& file) {
    TaskConfig& missions = reader.content.missions;
    file.Read("tasksFreeCount", missions.TasksFreeCount, 0, MAX_MISSIONS_IN_A_LIST);
    file.Read("tasksGoldCount", missions.TasksGoldCount, 0, MAX_MISSIONS_IN_A_LIST);
    for (const ContentNode& entry : file["templates"].Items())
        missions.TaskInfos.push_back(ReadTemplate(reader, entry));
    if (missions.TaskInfos.empty()) file["templates"].Fail("needs at least one template");
}

}
