#include <gtest/gtest.h>

#include "game/menu/frame/menu_frame.h"
#include "game/menu/menu_game.h"
#include "game/menu/navigation/dont_destroy.h"

namespace Orvandel {
namespace {

using enum MenuPage;

TEST(MenuTabs, HoweverFastTheyAreSwitchedOnlyTheLastPageShows) {
    Testing::MenuGame game({});
    SwitcherManager& switcher = *game.Shown<SwitcherManager>();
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

}
}
