/*
 * Walks from the games tab through map and bot selection, and checks which buttons respond on the
 * way and what reaches the session. A button that may not be used yet makes the driver's click
 * throw, which is how the tests see it as blocked.
 */
#include <gtest/gtest.h>

#include "game/app/session/game_session_service.h"
#include "game/data/catalog/game_case_data_config.h"
#include "game/data/catalog/game_menu_info.h"
#include "game/menu/games/bot_selection.h"
#include "game/menu/menu_game.h"

namespace Orvandel {
namespace {

using namespace Testing;

TEST(GamesMenu, PlayNeedsAMapAndStartNeedsAChaser) {
    MenuGame game({.items = {Ids::GARDEN_BOX, Ids::TRATTORIA_CASE}});
    // The second click on the tile takes the mark off again. Changing the mode below drops the
    // mark too, so the map must be picked once more.
    game.Play({"#GamesTab", "#MapTile", "#MapTile"});
    EXPECT_THROW(game.Click("#PlayButton"), Tools::PlayFailure);
    game.Play({"#MapTile", "Стрельба"});
    EXPECT_THROW(game.Click("#PlayButton"), Tools::PlayFailure);
    game.Play({"#MapTile", "#PlayButton"});
    EXPECT_TRUE(game.IsVisible("Гнаться пока некому"));
    EXPECT_THROW(game.Click("Начать"), Tools::PlayFailure);
}

TEST(GamesMenu, HandsOverTheMapAndTheMarkedCopiesUpToItsLimit) {
    MenuGame game({.items = {Ids::PUMPKIN}});
    const ItemPtr pumpkin = game.Items()[0];
    const ItemPtr turnip = std::make_shared<Item>(*game.Get<GameCaseDataConfig>().FindItem(Ids::TURNIP));
    turnip->SetIsNew(false);
    for (int copy = 0; copy < 3; ++copy) game.Get<InventoryManager>().TryAddItem(nullptr, turnip);

    game.Play({"#GamesTab", "Стрельба", "#MapTile", "#PlayButton", "#BotCell"});
    // Clears the mark that the click on the first cell has just set; otherwise the clicks below
    // would not end at 3 / 3.
    game.Shown<UI_MenuSelectItemsGame>()->RefreshItemSelect();
    game.Shown<UI_MenuSelectItemsGame>()->RefreshMaxBots(3);
    // Cells 1 to 3 fill the limit, so cell 0 is refused. Unmarking 2 then lets 0 in, which leaves
    // two turnips and, marked last, the pumpkin.
    for (const size_t cell : {1, 2, 3, 0}) game.Click("#BotCell", cell);
    EXPECT_TRUE(game.IsVisible("3 / 3"));
    for (const size_t cell : {2, 0}) game.Click("#BotCell", cell);
    game.Click("Начать");

    const auto& session = game.Get<Session::GameSessionService>();
    EXPECT_EQ(session.SelectedBots(), (ItemList{turnip, turnip, pumpkin}));
    EXPECT_EQ(session.SelectedMap()->GameMode(), GameMode::Shoot);
}

}
}
