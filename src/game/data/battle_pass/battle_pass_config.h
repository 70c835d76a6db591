#pragma once

#include <array>

#include "game/data/catalog/item_info.h"

namespace Orvandel {

enum class RewardType { Cases, Boxes, Exp, Silver, Gold, Items, ItemsFinal };
inline constexpr std::array<std::string_view, 7> REWARD_TYPE_NAMES = {"Cases", "Boxes", "Exp",       "Silver",
                                                                      "Gold",  "Items", "ItemsFinal"};
constexpr std::string_view NameOf(RewardType value) {
    return REWARD_TYPE_NAMES[static_cast<size_t>(value)];
}

struct RewardItem {
    std::string nameReward{};
    const Engine::Sprite* iconReward = nullptr;
    RewardType rewardType = RewardType::Cases;
    std::vector<const ItemInfo*> itemInfos{};  // the candidates of Items and ItemsFinal
};

// Either slot may be empty.
struct LvlBattlePass {
    const RewardItem* RewardItemFree = nullptr;
    const RewardItem* RewardItemGold = nullptr;
};

struct BattlePassConfig {
    int IntervalLvls = 10;                                 // pass experience per level; positive
    int Cost = 200;                                        // of the premium track, in gold
    std::vector<Orvandel::LvlBattlePass> LvlBattlePass{};  // level L is element L - 1
    std::vector<const RewardItem*> Rewards{};              // every reward once, for the preview pages
};

}
