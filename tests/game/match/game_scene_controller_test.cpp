/*
 * Checks how a match sets up its scene: the requested mode replaces the one the scene brings, the
 * player is put on ground at the spawn point, and a missing list of bots is reported without
 * stopping the match.
 */
#include "game/match/modes/game_scene_controller.h"

#include "game/match/bot_match.h"
#include "game/match/royale/tower.h"

namespace Orvandel {
namespace {

using namespace Engine;
using Testing::BotMatch;

TEST(GameSceneController, TheChosenMapsModeWinsOverTheScenesOwn) {
    BotMatch match(GameMode::Shoot, {101}, "ArenaRoyale");
    match.Start();
    match.driver.Wait(0.5);
    const auto groups = match.GetScene().FindAll<GameModeController>();
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0]->Mode(), GameMode::Shoot);
    EXPECT_EQ(match.GetScene().Find<Tower>(), nullptr);
    EXPECT_FALSE(match.driver.IsVisible("Башни"));
}

TEST(GameSceneController, PutsThePlayerOnTheFirstGroundUnderTheSpawnPointButNotOnHimself) {
    BotMatch match(GameMode::Run, {101});
    // A spawn at the foot of the 3 m block puts him on its top, and one 10 m up drops him to the
    // floor. At x = 40 no ground is expected, so the capsule's centre takes the spawn height and
    // the feet hang half a capsule below it.
    const struct {
        Vec3 spawn;
        float feetHeight;
    } cases[] = {
        {match.PlayerFeet(), 0.05f},
        {{-13, 0, 0}, 3.05f},
        {{0, 10, 0}, 0.05f},
        {{40, 7, 0}, 7 - match.Player().GetObject().Require<CharacterController>().Height() / 2},
    };
    Object& spawn = match.GetScene().CreateObject("Spawn");
    for (const auto& c : cases) {
        // In the first case he already stands there, and a search that counted his own capsule as
        // ground would put him on top of it.
        spawn.SetPosition(c.spawn);
        match.Get<GameSceneController>().PlacePlayer(&spawn);
        EXPECT_LT(glm::distance(match.PlayerFeet(), Vec3(c.spawn.x, c.feetHeight, c.spawn.z)), 0.01f) << c.spawn.x;
    }
}

TEST(GameSceneController, AMatchWithoutChosenBotsGoesOnAndSaysSoOnce) {
    const std::pair<GameMode, const char*> cases[] = {{GameMode::Run, "[SpawnedBots] Нет выбранных ботов"},
                                                      {GameMode::Royale, "[RoyaleWaveSpawner] Нет ботов"}};
    for (const auto& [mode, warning] : cases) {
        BotMatch match(mode, {});
        match.Start();
        match.driver.Wait(6);
        EXPECT_EQ(match.driver.GetLog().Count(warning), 1);
    }
}

}
}
