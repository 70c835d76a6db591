/*
 * Draws one character by passing the case's list to RandomChoice.
 */
#include "game/data/catalog/loot_container.h"

#include "game/data/catalog/random_choice.h"

namespace Orvandel {

const ItemInfo* CasesData::ReturnRandomItem(Engine::Random& random) const {
    return RandomChoice(random, itemInfos());
}

}
