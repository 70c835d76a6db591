#pragma once

#include "game/data/catalog/item_info.h"

namespace Engine {
class Random;
}

namespace Orvandel {

// One weight of the roulette's rarity roll.
struct RarityProbability {
    TypeRare rarity = TypeRare::camon;
    float probability = 0;
};

// What a case and a box have in common.
class LootContainerConfig {
public:
    struct Fields {
        int id = 0;
        int idChildScene = 0;  // its index in the catalog's list, and so among the opening screens of its kind
        std::string title{};
        int cost = 0;  // gold for a case, silver for a box
        const Engine::Sprite* icon = nullptr;
        const Engine::Sprite* fon = nullptr;  // the background of the won-item panel
        Collection collection = Collection::None;
        std::vector<const ItemInfo*> items{};
    };

    explicit LootContainerConfig(Fields fields) : _fields(std::move(fields)) {}

    int id() const { return _fields.id; }
    int idChildScene() const { return _fields.idChildScene; }
    const std::string& title() const { return _fields.title; }
    int cost() const { return _fields.cost; }
    const Engine::Sprite* icon() const { return _fields.icon; }
    const Engine::Sprite* fon() const { return _fields.fon; }
    Collection collection() const { return _fields.collection; }
    const std::vector<const ItemInfo*>& itemInfos() const { return _fields.items; }

private:
    Fields _fields;
};

class CasesData final : public LootContainerConfig {
public:
    using LootContainerConfig::LootContainerConfig;

    // A uniform draw that ignores rarity; null when the case is empty.
    const ItemInfo* ReturnRandomItem(Engine::Random& random) const;
};

class BoxData final : public LootContainerConfig {
public:
    using LootContainerConfig::LootContainerConfig;
};

using ICaseInfo = CasesData;
using IBoxInfo = BoxData;

}
