#pragma once

#include <algorithm>
#include <unordered_map>

#include "engine/core/curve.h"
#include "engine/core/math.h"
#include "game/data/catalog/loot_container.h"

namespace Orvandel {

// How the strip of an opening screen moves.
struct RouletteSettings {
    float spinDuration = 5;     // seconds
    float initialSpeed = 1000;  // canvas units a second, where the curve is 1
    Engine::Curve speedCurve;   // over the spin's time, 0 to 1
};

// The catalog of characters, cases and boxes. It points at them; GameContent owns them.
class GameCaseDataConfig {
public:
    std::vector<Engine::Color> clorsRars;               // by TypeRare
    std::vector<const ItemInfo*> AllItems;              // crafted, and sold in the market
    std::vector<const ItemInfo*> AllItemsOnlyInMarket;  // sold in the market alone
    std::vector<const ItemInfo*> AllItemsNoInCaseBoxe;  // offered nowhere: promo codes give them
    std::vector<const CasesData*> casesDatas;           // in shop order
    std::vector<const BoxData*> boxesDatas;             // in shop order; the first is a new player's gift
    std::vector<RarityProbability> caseRarityProbabilities;
    std::vector<RarityProbability> boxRarityProbabilities;
    RouletteSettings roulette;

    // Builds the id tables; until then nothing is found. Of two entries with one id the first wins.
    void InitializeDatabase();

    const ItemInfo* FindItem(int id) const;
    const CasesData* FindCaseId(int id) const;
    const BoxData* FindBoxId(int id) const;

    // Searches AllItems only.
    std::vector<const ItemInfo*> GetAllItemsByRare(TypeRare typeRare) const;
    Engine::Color ColorOf(TypeRare typeRare) const { return clorsRars.at(static_cast<size_t>(typeRare)); }

private:
    std::unordered_map<int, const ItemInfo*> _itemLookup;
    std::unordered_map<int, const CasesData*> _caseLookup;
    std::unordered_map<int, const BoxData*> _boxLookup;
};

// The case or box that stands for a collection in a mission; null if there is none.
template <class Container>
const Container* FirstOfCollection(const std::vector<const Container*>& containers, Collection collection) {
    const auto found = std::ranges::find(containers, collection, &Container::collection);
    return found == containers.end() ? nullptr : *found;
}

}
