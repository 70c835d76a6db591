#include <gtest/gtest.h>

#include <map>

#include "driver/game_driver.h"
#include "game/app/loading/scene_flow_service.h"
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
        game.emplace(options);
    }

    template <class Service>
    Service& Get() {
        return game->GetWorld().PersistentScene().GetContainer().Resolve<Service>();
    }

    std::map<std::string, std::string> Saves() const {
        std::map<std::string, std::string> saves;
        for (const char* name : {"GameData.json", "InventoryData.json", "BattlePass.json", "Task.json"}) {
            saves[name] = folder.Read(name);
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
    Get<BalanceManager>().TryAddGold(this, 777);
    const int gold = Get<BalanceManager>().GetGold();
    const auto saves = Saves();

    Start("Arena");
    game->UntilLogged("[Loading] Hide");
    Get<LvlManager>().AddExperience(500);
    Get<BalanceManager>().TryAddSilver(this, 500);
    Get<TaskManager>().CheckTaskCompletion(TaskType::GameRunTime, "Offices", 500);
    game->Restart();
    EXPECT_EQ(Saves(), saves);

    game->UntilLogged("[Loading] Hide");
    ASSERT_TRUE(Get<Loading::SceneFlowService>().TryLoadMenu(this));
    game->UntilLogged("Меню готово");
    EXPECT_EQ(Get<BalanceManager>().GetGold(), gold);
    EXPECT_EQ(Saves(), saves);
}

TEST_F(DirectStart, AnUnknownMapIsAnError) {
    EXPECT_THROW(Start("Moon"), std::runtime_error);
}

}
}
