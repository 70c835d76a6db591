/*
 * Checks that starting straight in a match leaves existing saves alone. One temporary folder
 * serves every game a test starts, so a later game finds the files of an earlier one. The saves
 * are compared as whole texts, which catches a change in any field.
 */
#include <gtest/gtest.h>

#include <map>

#include "driver/game_driver.h"
#include "game/app/loading/scene_flow_service.h"
#include "game/data/game_content.h"
#include "game/data/missions/task_manager.h"
#include "game/data/wallet/balance_manager.h"
#include "game/data/wallet/lvl_manager.h"
#include "support/temp_folder.h"

namespace Orvandel {
namespace {

class DirectStart : public testing::Test {
protected:
    void Start(const std::string& scene) {
        LaunchOptions options;
        options.application.dataFolder = folder.Path();
        options.game.startScene = scene;
        // The previous game is destroyed before the new one is constructed, so two games never
        // share the folder at once.
        game.emplace(options);
    }

    std::map<std::string, std::string> Saves() const {
        std::map<std::string, std::string> saves;
        for (const char* name : {"GameData.json", "InventoryData.json", "BattlePass.json", "Task.json"}) {
            saves[name] = folder.Read(name);
            // Without this check, files missing both times could compare as equal.
            EXPECT_NE(saves[name], "") << name;
        }
        return saves;
    }

    Testing::TempFolder folder;
    std::optional<Tools::GameDriver> game;
};

TEST_F(DirectStart, AMatchPlayedBeforeTheSavesWereReadDoesNotOverwriteThem) {
    Start("");
    game->UntilLogged("Меню готово");
    game->Get<BalanceManager>().TryAddGold(this, 777);
    game->Step();
    const int gold = game->Get<BalanceManager>().GetGold();
    const auto saves = Saves();

    Start("Arena");
    game->UntilLogged("[Loading] Hide");
    game->Get<LvlManager>().AddExperience(500);
    game->Get<BalanceManager>().TryAddSilver(this, 500);
    game->Get<TaskManager>().CheckTaskCompletion(TaskType::GameRunTime, game->Get<GameContent>().maps.front(), 500);
    // The experience, silver and task progress gained above must not reach the files, even across
    // a restart.
    game->Restart();
    EXPECT_EQ(Saves(), saves);

    game->UntilLogged("[Loading] Hide");
    ASSERT_TRUE(game->Get<Loading::SceneFlowService>().TryLoadMenu(this));
    game->UntilLogged("Меню готово");
    // Entering the menu has to bring in the saved balance, not write the match's own over it.
    EXPECT_EQ(game->Get<BalanceManager>().GetGold(), gold);
    EXPECT_EQ(Saves(), saves);
}

TEST_F(DirectStart, AnUnknownMapIsAnError) {
    // The exception leaves the driver's constructor, before the test runs any frame.
    EXPECT_THROW(Start("Moon"), std::runtime_error);
}

}
}
