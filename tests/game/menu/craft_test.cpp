/*
 * Tests crafting through the menu with eleven cabbages, one more than a craft takes. The fixture
 * opens the crafting page and clicks all eleven cells, so every test starts with the first ten
 * marked and the eleventh refused.
 */
#include <gtest/gtest.h>

#include "game/data/catalog/game_case_data_config.h"
#include "game/data/missions/task_manager.h"
#include "menu_game.h"

namespace Orvandel {
namespace {

using namespace Testing;

class Crafting : public testing::Test {
protected:
    Crafting() {
        game.Play({"#InventoryTab", "#InventoryCell", "Крафт"});
        for (size_t cell = 0; cell < 11; ++cell) game.Click("#CraftCell", cell);
    }

    MenuGame game{{.items = std::vector(11, Ids::CABBAGE)}};
};

TEST_F(Crafting, TakesExactlyTenAndOnlyWhileTenAreMarked) {
    EXPECT_TRUE(game.IsVisible("10 / 10"));
    // Unmarking cell 3 makes room for cell 10. The craft then uses ten, leaving the cabbage of
    // cell 3 and the new epic, and the restart shows that this was saved.
    game.Click("#CraftCell", 3);
    EXPECT_TRUE(game.IsVisible("9 / 10"));
    EXPECT_THROW(game.Click("#CraftButton"), Tools::PlayFailure);
    game.Click("#CraftCell", 10);
    game.Click("#CraftButton");

    game.Restart();
    game.AwaitMenu();
    ASSERT_EQ(game.Items().size(), 2u);
    EXPECT_EQ(game.Items()[0]->info().typeRare(), TypeRare::epic);
    EXPECT_EQ(game.Items()[1]->info().id(), Ids::CABBAGE);
}

TEST_F(Crafting, AdvancesTheMissionForTheRarityThatWasMade) {
    // The entries are pointers, so writing through them changes the missions that the manager
    // itself tracks.
    const TaskList tasks = game.Get<TaskManager>().GetAcrualTaskFree();
    *tasks[0] = {.MaxProgression = 3, .TaskType = TaskType::Crafting, .typeRare = TypeRare::rar};
    *tasks[1] = {.MaxProgression = 3, .TaskType = TaskType::Crafting, .typeRare = TypeRare::epic};
    game.Click("#CraftButton");
    EXPECT_EQ(tasks[0]->Progression, 0);
    EXPECT_EQ(tasks[1]->Progression, 1);
}

TEST_F(Crafting, ChangesNothingOnceAMarkedItemIsGone) {
    // Removes a marked item behind the page's back. Ten cabbages remain, enough by number, so the
    // craft has to be refused because of the missing mark.
    game.Get<InventoryManager>().RemoveItem(this, game.Items()[0], 1);
    const ItemList before = game.Items();
    game.Click("#CraftButton");
    EXPECT_EQ(game.Items(), before);
}

TEST_F(Crafting, KeepsTheItemsWhenTheNextRarityHasNoCharacter) {
    // With no epic left in the catalog there is nothing to make, and this must be noticed before
    // any item is taken.
    std::erase_if(game.Get<GameCaseDataConfig>().AllItems,
                  [](auto* item) { return item->typeRare() == TypeRare::epic; });
    game.Click("#CraftButton");
    EXPECT_TRUE(game.GetLog().Contains("Нет предметов для крафта редкости: epic"));
    EXPECT_EQ(game.Items().size(), 11u);
    EXPECT_TRUE(game.IsVisible("10 / 10"));
}

}
}
