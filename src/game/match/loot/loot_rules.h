#pragma once

#include "engine/core/math.h"

namespace Orvandel::Games::Royale {

enum class LootKind { Ammo, Health };

namespace LootDropRules {

bool ShouldDrop(bool guaranteed, float roll01, float chance);

// -1 when there is nothing to pick from.
int PickIndex(float roll01, int count);

// Brings a point within `maxDistance` of the target, horizontally, so that a far kill's loot is worth going for.
Engine::Vec3 PullToward(Engine::Vec3 from, Engine::Vec3 target, float maxDistance);

}

namespace LootPickupRules {

// What is of no use now stays on the ground for later.
bool ShouldTake(LootKind kind, int health, int maxHealth, bool holdsFirearm);

}

}
