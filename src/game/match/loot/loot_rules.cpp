/*
 * Holds the loot decisions as functions of their arguments alone; the callers make the rolls.
 */
#include "game/match/loot/loot_rules.h"

namespace Orvandel::Games::Royale {

using namespace Engine;

bool LootDropRules::ShouldDrop(bool guaranteed, float roll01, float chance) {
    return guaranteed || roll01 < chance;
}

int LootDropRules::PickIndex(float roll01, int count) {
    // With 3 templates a roll of 0.5 gives 1; a roll of exactly 1 would give 3 and is cut to 2.
    return count <= 0 ? -1 : std::min(static_cast<int>(static_cast<float>(count) * roll01), count - 1);
}

Vec3 LootDropRules::PullToward(Vec3 from, Vec3 target, float maxDistance) {
    const Vec3 offset = Horizontal(from - target);
    if (LengthSquared(offset) <= maxDistance * maxDistance) return from;
    return Vec3(target.x, from.y, target.z) + Normalized(offset) * maxDistance;
}

bool LootPickupRules::ShouldTake(LootKind kind, int health, int maxHealth, bool holdsFirearm) {
    // The test above 0 keeps a dead player from taking health.
    return kind == LootKind::Health ? health > 0 && health < maxHealth : holdsFirearm;
}

}
