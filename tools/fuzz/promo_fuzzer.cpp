// The input is the body of the promo endpoint's answer.

#include <algorithm>

#include "fuzz/fuzzer.h"
#include "game/data/catalog/game_case_data_config.h"
#include "game/menu/promo/promo_response.h"

namespace Orvandel::Fuzz {

// The catalog knows a single item, so whatever the answer names, nothing but 101 may come out.
void Read(const std::string& input) {
    const ItemInfo character({.id = 101});
    GameCaseDataConfig catalog;
    catalog.AllItems = {&character};
    catalog.InitializeDatabase();

    const ItemList items = PromoResponse::Read(input, catalog).items;
    std::size_t mentions = 0;
    // Stepping by one also counts overlaps: 10101 mentions it twice. The count is an upper limit,
    // as 21015 contains the digits without naming the item.
    for (auto at = input.find("101"); at != std::string::npos; at = input.find("101", at + 1)) ++mentions;
    Require(items.size() <= mentions, "only what the answer names is granted");
    Require(std::ranges::all_of(items, [](const ItemPtr& item) { return item->info().id() == 101; }),
            "only catalog items are granted");
}

}
