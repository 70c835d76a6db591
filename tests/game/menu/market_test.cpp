/*
 * Drives the market page of a running game and reads the offers back in cell order. Offers takes a
 * snapshot of catalog entries by address, so it has to be called again after each search or sort.
 */
#include <gtest/gtest.h>

#include "game/menu/market/market_view.h"
#include "menu_game.h"

namespace Orvandel {
namespace {

using namespace Testing;

// As the cells stand on the page.
std::vector<const IItemInfo*> Offers(MenuGame& game) {
    std::vector<const IItemInfo*> offers;
    for (auto* cell : game.Shown<UI_MarketVisualisation>()->ContainerMarket->GetAllInChildren<UI_ItemMarket>()) {
        offers.push_back(&cell->item()->info());
    }
    return offers;
}

TEST(Market, SortButtonsCycleAndResetEachOther) {
    MenuGame game({});
    game.Play({"#MarketTab"});
    const auto catalogOrder = Offers(game);
    const auto& catalog = game.Get<GameCaseDataConfig>();
    ASSERT_EQ(catalogOrder.size(), catalog.AllItems.size() + catalog.AllItemsOnlyInMarket.size());

    game.Play({"#SortByRarity"});
    EXPECT_TRUE(std::ranges::is_sorted(Offers(game), {}, &IItemInfo::typeRare));
    game.Play({"#SortByPrice"});
    EXPECT_TRUE(std::ranges::is_sorted(Offers(game), {}, &IItemInfo::cost));
    // The price press has put the rarity button back to its start, so two presses give the
    // descending order. Had it kept its earlier press, they would already have led back to the
    // catalog order.
    game.Play({"#SortByRarity", "#SortByRarity"});
    EXPECT_TRUE(std::ranges::is_sorted(Offers(game), std::greater(), &IItemInfo::typeRare));
    game.Play({"#SortByRarity"});
    EXPECT_EQ(Offers(game), catalogOrder);
}

TEST(Market, ASearchHoldsThroughASortAskedForDuringItsFade) {
    MenuGame game({});
    game.Play({"#MarketTab"});
    auto& market = *game.Shown<UI_MarketVisualisation>();
    market.SearchItem("ЖОР");
    // No frame runs between the search and the sort, so the sort has to work on the found items
    // and not bring the whole catalog back.
    market.SortPriceItems(StateSortButton::DownUp);
    game.Wait(1);
    std::vector<std::string> titles;
    for (const IItemInfo* offer : Offers(game)) titles.push_back(offer->title());
    EXPECT_EQ(titles, (std::vector<std::string>{"Однорукий Жорик", "Ночной Жор", "Вагонетка-Обжора"}));

    market.SearchItem("nobody");
    game.UntilVisible("Никого не нашлось", 1);
    EXPECT_TRUE(Offers(game).empty());
}

}
}
