/*
 * Checks the inventory page and its context menu by clicking through them: new marks and sorting,
 * reuse of cells in a long list, the actions offered for an item, and the popup's place on screen.
 * Cells are clicked by index, so the tests rely on the order in which the page lists items.
 */
#include <gtest/gtest.h>

#include "engine/ui/scroll_view.h"
#include "game/menu/context_menu/context_menu.h"
#include "game/menu/inventory/inventory_item.h"
#include "game/menu/inventory/inventory_view.h"
#include "game/menu/menu_game.h"

namespace Orvandel {
namespace {

using namespace Testing;

TEST(InventoryPage, AClickedItemLosesItsMarkForGoodButKeepsItsPlaceUntilThePageIsLeft) {
    MenuGame game({.items = {Ids::PUMPKIN, Ids::TURNIP}, .areNew = true});
    const auto firstId = [&] { return game.Shown<UI_VisualityInventor>()->Items()[0]->info().id(); };
    const auto counter = [&] { return game.Shown<UI_InventoryManager>()->AmountNewItemsText->GetText(); };
    EXPECT_EQ(counter(), "2");

    game.Play({"#InventoryTab", "#InventoryCell"});
    // The click clears the pumpkin's mark at once, but sorting waits, so that the item does not
    // jump away under the pointer. New items come first, so after leaving the page the turnip
    // leads.
    EXPECT_EQ(counter(), "1");
    EXPECT_EQ(firstId(), Ids::PUMPKIN);
    game.Play({"#HomeTab"});
    EXPECT_EQ(firstId(), Ids::TURNIP);

    game.Restart();
    game.AwaitMenu();
    EXPECT_EQ(counter(), "1");
    game.Play({"#InventoryTab", "#InventoryCell"});
    // At zero the counter is empty and does not show a 0.
    EXPECT_EQ(counter(), "");
    EXPECT_FALSE(game.IsVisible("NEW"));
}

TEST(InventoryPage, ThousandsOfItemsNeedNoMoreCellsThanFitInView) {
    MenuSetup setup{.items = std::vector(4999, Ids::PUMPKIN)};
    setup.items.push_back(Ids::TURNIP);
    MenuGame game(setup);
    game.Play({"#InventoryTab"});
    // The turnip is the last of 5000 items, so seeing it at the maximum offset shows that cells
    // were refilled while scrolling. Inactive cells are counted as well, so spare ones cannot hide
    // from the limit of 20.
    auto& scroll = *game.Shown<Engine::ScrollView>();
    scroll.SetOffset(scroll.MaxOffset());
    game.Wait(0.1);
    EXPECT_TRUE(game.IsVisible("Репа Ивановна"));
    EXPECT_LE(scroll.GetObject().GetAllInChildren<UI_InventoryItem>(Engine::Search::IncludeInactive).size(), 20u);
}

// Selling is offered only with a second copy, and a box can just be opened, whatever else is
// owned. The texts are compared in sequence, so the order of the buttons matters too.
TEST(ContextMenu, OffersWhatFitsTheItem) {
    const struct {
        std::vector<int> items;
        std::vector<std::string> actions;
    } cases[] = {
        {{Ids::TURNIP}, {"Осмотреть", "Крафт"}},
        {{Ids::TURNIP, Ids::TURNIP}, {"Осмотреть", "Крафт", "Продать"}},
        {{Ids::CABBAGE}, {"Осмотреть", "Применить", "Крафт"}},
        {{Ids::CHEESE}, {"Осмотреть"}},
        {{Ids::GARDEN_BOX, Ids::TURNIP}, {"Открыть"}},
    };
    for (const auto& c : cases) {
        MenuGame game({.items = c.items});
        game.Play({"#InventoryTab", "#InventoryCell"});
        std::vector<std::string> actions;
        for (const auto* text : UI_ContextMenu::instance->GetObject().GetAllInChildren<Engine::Text>()) {
            actions.push_back(text->GetText());
        }
        EXPECT_EQ(actions, c.actions);
    }
}

TEST(ContextMenu, ApplyMovesTheEquippedMark) {
    MenuGame game({.items = {Ids::CABBAGE, Ids::RADIATOR}});
    game.Play({"#InventoryTab", "#InventoryCell", "Применить"});
    game.Click("#InventoryCell", 1);
    game.Play({"Применить"});
    EXPECT_FALSE(game.Items()[0]->state().isEquipped);
    EXPECT_TRUE(game.Items()[1]->state().isEquipped);
    // Counts the label across the whole interface, so a mark left behind on the first item would
    // give 2.
    EXPECT_EQ(std::ranges::count(InspectUi(game.GetWorld()), "Применён", &Engine::UiSighting::text), 1);
    game.Click("#InventoryCell", 1);
    game.Wait(0.2);
    EXPECT_FALSE(game.IsVisible("Применить"));
}

TEST(ContextMenu, StaysOnScreenAndClosesOnAPressOutside) {
    MenuGame game({.items = {Ids::CABBAGE, Ids::TURNIP}});
    UI_ContextMenu& menu = *UI_ContextMenu::instance;
    // Opens the menu five pixels from each corner of the 1280 by 720 screen, where a popup placed
    // at the pointer without correction would run over an edge.
    for (const Engine::Vec2 corner : {Engine::Vec2(5, 5), {1275, 5}, {5, 715}, {1275, 715}}) {
        menu.ContextMenuItem(game.Items()[0], corner, true);
        game.Wait(0.2);
        const Engine::Rect bounds = menu.GetObject().FindChild("Popup")->Require<Engine::UiRect>().ScreenBounds();
        EXPECT_TRUE(bounds.x >= 0 && bounds.y >= 0 && bounds.Max().x <= 1280 && bounds.Max().y <= 720);
        game.ClickAt({640, 20});
        EXPECT_FALSE(menu.IsOpen());
    }
}

}
}
