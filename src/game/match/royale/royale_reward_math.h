#pragma once

#include "engine/core/math.h"

namespace Orvandel::Games::Royale::RoyaleRewardMath {

// The share of the towers' health that was destroyed, in silver.
inline int Silver(int damageDealt, int totalHealth, int maxRewardSilver) {
    if (totalHealth <= 0) return 0;
    const float share = static_cast<float>(std::clamp(damageDealt, 0, totalHealth)) / static_cast<float>(totalHealth);
    return Engine::RoundToInt(share * static_cast<float>(maxRewardSilver));
}

}
