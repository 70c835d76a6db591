/*
 * Checks three parts of the menu's navigation: switching pages, keeping one object per name across
 * scenes, and sizing grid cells. The tabs are tried in a whole game, the objects in a bare world,
 * and the grid through a static calculation.
 */
#include <gtest/gtest.h>

#include "game/menu/frame/menu_frame.h"
#include "game/menu/menu_game.h"
#include "game/menu/navigation/auto_expand_grid_layout_group.h"
#include "game/menu/navigation/dont_destroy.h"

namespace Orvandel {
namespace {

using enum MenuPage;

TEST(MenuTabs, HoweverFastTheyAreSwitchedOnlyTheLastPageShows) {
    Testing::MenuGame game({});
    SwitcherManager& switcher = *game.Shown<SwitcherManager>();
    // One game serves all the rows, so each starts on the page the previous one left: the last row
    // presses Shop twice while Shop is already open. A single frame between presses keeps the
    // earlier switch from finishing.
    for (const std::vector<MenuPage>& presses : {std::vector{Shop, Home}, {Games, Inventory, Shop}, {Shop, Shop}}) {
        for (const MenuPage page : presses) {
            switcher.SwitchScene(static_cast<int>(page));
            game.Step();
        }
        game.Wait(0.5);
        const infosScenes& last = switcher.infosScenes[static_cast<size_t>(presses.back())];
        for (const infosScenes& page : switcher.infosScenes) EXPECT_EQ(page.SceneMenu->IsActive(), &page == &last);
        EXPECT_EQ(last.canvasGroup->alpha, 1);
        EXPECT_TRUE(last.canvasGroup->interactable);
        EXPECT_EQ(last.buttonImage->color, switcher.selectColor);
    }
}

TEST(DontDestroy, KeepsOnlyTheFirstObjectOfAName) {
    Engine::World world;
    // Handles can be tested after their object is destroyed, which is what becomes of the second
    // "Menu".
    std::vector<Engine::Handle<Engine::Object>> objects;
    for (const char* name : {"Menu", "Menu", "Other"}) {
        world.BuildScene("Scene", [&](Engine::Scene& scene) {
            objects.emplace_back(scene.CreateObject(name).Add<DontDestroy>().GetObject());
        });
        world.Step();
    }
    EXPECT_TRUE(objects[0]);
    EXPECT_FALSE(objects[1]);
    EXPECT_TRUE(objects[2]);
}

TEST(AutoExpandGrid, FitsTheCellsToTheLengthOfTheChosenSide) {
    using Grid = AutoExpandGridLayoutGroup;
    const Engine::Vec2 area{1000, 500};
    const Engine::Insets padding{10, 5, 10, 15};
    const Engine::Vec2 spacing{20, 10};
    // Along X, four cells share 1000 - 20 padding - 3 * 20 spacing = 920, so 230 each; along Y,
    // 500 - 20 - 3 * 10 = 450 gives 112.5. A fixed ratio of 1.5 multiplies the fitted side: 230 *
    // 1.5 = 345 and 112.5 * 1.5 = 168.75. Free leaves the other side at its given 90 or 70, and
    // with no cells the size stays as given.
    const struct {
        Grid::Axis expand;
        Grid::RatioMode ratioMode;
        int count;
        Engine::Vec2 cell;
    } cases[] = {
        {Grid::Axis::X, Grid::RatioMode::Free, 4, {230, 70}},
        {Grid::Axis::X, Grid::RatioMode::Fixed, 4, {230, 345}},
        {Grid::Axis::Y, Grid::RatioMode::Free, 4, {90, 112.5f}},
        {Grid::Axis::Y, Grid::RatioMode::Fixed, 4, {168.75f, 112.5f}},
        {Grid::Axis::X, Grid::RatioMode::Fixed, 0, {90, 70}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("axis {}, ratio mode {}, {} cells", static_cast<int>(c.expand),
                                 static_cast<int>(c.ratioMode), c.count));
        const Engine::Vec2 cell =
            Grid::FittedCell({90, 70}, area, padding, spacing, c.count, c.expand, c.ratioMode, 1.5f);
        EXPECT_FLOAT_EQ(cell.x, c.cell.x);
        EXPECT_FLOAT_EQ(cell.y, c.cell.y);
    }
}

}
}
