/*
 * Reads the content files of the modes into one ModesContent and checks them on the way. The
 * pickups come first, because the drop tables of the modes refer to them by name. Bots and drops
 * are stored as functions that build them later, each with its own copy of the settings it needs.
 * Bad content ends the load with an exception, so a caller never receives a partly filled result.
 */
#include "game/match/modes/modes_content.h"

#include "engine/assets/assets.h"
#include "game/match/loot/loot_dropper.h"
#include "game/match/nextbots/bot_template.h"

namespace Orvandel {

using namespace Engine;
using namespace Games::NextBots;
using namespace Games::Royale;

namespace {

DropTable ReadDropTable(const ContentNode& node, const PickupCatalog& pickups) {
    DropTable table;
    node.Read("chance", table.dropChance, 0, 1);
    node.Read("upOffset", table.upOffset, 0);
    for (const ContentNode& name : node["pickups"].Items()) {
        const auto pickup = pickups.find(name.Text());
        // A name missing from the catalogue is a content error, raised before the iterator is
        // used.
        if (pickup == pickups.end()) name.Fail("no such pickup");
        // The pickup's content is copied into the function, so the table does not depend on the
        // catalogue's lifetime.
        table.dropTemplates.push_back([content = pickup->second](Object& object) { BuildPickup(object, content); });
    }
    return table;
}

ChaseSettings ReadMode(const ContentNode& node, const BotBodySettings& body, const PickupCatalog& pickups) {
    ChaseSettings settings;
    settings.Read(node);
    // A mode without a "drops" entry gets no table, and its bots no LootDropper.
    const auto drops = node["drops"] ? std::optional(ReadDropTable(node["drops"], pickups)) : std::nullopt;
    // Called for a bot long after this function has returned, so body and drops are captured by
    // value.
    settings.BotTemplate = [body, drops](Object& object) -> EnemyManager& {
        if (drops) object.Add<LootDropper>(*drops);
        return BuildBot(object, body);
    };
    return settings;
}

}

ModesContent ModesContent::Load(Assets& assets) {
    ModesContent content;

    const ContentNode loot = assets.LoadContent("content/Games/Royale/Pickups");
    for (const auto& [name, node] : loot["pickups"].Entries()) content.pickups[name] = ReadPickup(node, assets);
    content.station = ReadStation(loot["station"], assets);
    // Has to follow the last read of this file: a key that nobody has read by now counts as an
    // error, which catches misspelt names. A new setting must be read above this line.
    loot.RejectUnreadKeys();

    const ContentNode chase = assets.LoadContent("content/Games/NextBots/ChaseSettings");
    // One body for all three modes; only the chase settings and the drops differ.
    const auto body = BotBodySettings::Read(chase["body"]);
    content.run = ReadMode(chase["Run"], body, content.pickups);
    content.shoot = ReadMode(chase["Shoot"], body, content.pickups);
    content.royale = ReadMode(chase["Royale"], body, content.pickups);
    chase.RejectUnreadKeys();

    const ContentNode royale = assets.LoadContent("content/Games/Royale/RoyaleSettings");
    royale.Read("startDelay", content.royaleTuning.startDelay, 0);
    royale.Read("nextWaveDelay", content.royaleTuning.nextWaveDelay, 0);
    royale.Read("maxRewardSilver", content.royaleTuning.maxRewardSilver, 0);
    // At least 1, so that a first wave cannot be configured empty.
    royale.Read("baseCount", content.waves.baseCount, 1);
    royale.Read("countPerWave", content.waves.countPerWave, 0);
    royale.Read("speedScalePerWave", content.waves.speedScalePerWave, 0);
    royale.Read("towerHealth", content.towerHealth, 1);
    royale.RejectUnreadKeys();
    return content;
}

}
