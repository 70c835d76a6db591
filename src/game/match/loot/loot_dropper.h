#pragma once

#include <functional>
#include <utility>

#include "engine/scene/object.h"
#include "game/match/loot/loot_rules.h"

namespace Orvandel::Games::Royale {

using PickupTemplate = std::function<void(Engine::Object&)>;

struct DropTable {
    float dropChance = 0.1f;
    std::vector<PickupTemplate> dropTemplates;  // all equally likely
    float upOffset = 0.6f;                      // metres above the ground
};

// On a bot that may leave something behind.
class LootDropper : public Engine::Component {
public:
    explicit LootDropper(DropTable table) : _table(std::move(table)) {}

    float DropChance() const { return _table.dropChance; }
    float UpOffset() const { return _table.upOffset; }

    // Null when there are none.
    const PickupTemplate* PickTemplate(float roll01) const {
        const int index = LootDropRules::PickIndex(roll01, static_cast<int>(_table.dropTemplates.size()));
        return index < 0 ? nullptr : &_table.dropTemplates[index];
    }

    bool ConsumeGuaranteedDrop() { return std::exchange(guaranteedDrop, false); }

    // The next death drops, whatever the chance.
    bool guaranteedDrop = false;

private:
    DropTable _table;
};

}
