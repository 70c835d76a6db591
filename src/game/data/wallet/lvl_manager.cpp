/*
 * Adds experience up to the int limit and announces the resulting level and total.
 */
#include "game/data/wallet/lvl_manager.h"

#include "game/data/saturating.h"

namespace Orvandel {

void LvlManager::AddExperience(int amount) {
    _experience = SaturatingAdd(_experience, amount);
    LvlChange.Raise(this, GetLvl(), _experience);
}

}
