/*
 * Drives whole matches in the Run, Shoot and Royale modes and checks what a player would notice:
 * texts on screen, positions, score and payment. The match tests build their own PlayedMatch, open
 * a mode, and call Start to get past the countdown, so whatever they do between Open and Start
 * happens in the warm-up. The lengths of the waits matter, as they are set against the
 * invulnerability, recharge and camera times.
 */
#include <gtest/gtest.h>

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/data/missions/task_manager.h"
#include "game/data/wallet/balance_manager.h"
#include "game/data/wallet/lvl_manager.h"
#include "game/match/nextbots/nextbot_fleet.h"
#include "game/match/played_match.h"
#include "game/match/royale/tower.h"
#include "game/match/screens/death_sequence_manager.h"
#include "game/match/screens/match_texts.h"
#include "game/player/boost/boost_charge_service.h"
#include "support/allocation_counter.h"

namespace Orvandel::Games::Match {
namespace {

using namespace Engine;
using NextBots::NextbotFleet;
using Testing::PlayedMatch;

constexpr int RARE_BOT_WITH_BOOST = 105;
constexpr int BOT_WITH_13_SECOND_BOOST = 406;
const Vec3 IN_KILL_VOLUME{14, 1, -14};

Vec3 CameraPosition(PlayedMatch& match) {
    return Camera::Main(match.driver.GetWorld())->GetObject().Position();
}

TEST(Match, HoldsEverybodyUntilPlayAndKeepsAKeyHeldThroughTheCountdown) {
    PlayedMatch match;
    match.Open(GameMode::Run, {PlayedMatch::COMMON_BOT});
    EXPECT_TRUE(match.driver.IsVisible("Проба"));
    const Object& player = match.Player().GetObject();
    const Object& bot = match.Get<NextbotFleet>().Alive()[0]->GetObject();
    const Vec3 playerStart = player.Position(), botStart = bot.Position();

    // The key goes down once, before play, and is not pressed again: the 3 m covered in the next
    // second show that the countdown did not swallow it.
    match.driver.SetKey(Key::W, true);
    match.Start();
    EXPECT_LT(glm::distance(player.Position(), playerStart), 0.1f);
    EXPECT_EQ(bot.Position(), botStart);

    match.driver.Wait(1);
    EXPECT_GT(glm::distance(player.Position(), playerStart), 3);
    EXPECT_GT(glm::distance(bot.Position(), botStart), 2);
    // The opening invulnerability lasts past the first second and is over by 2.1 s. The fall test
    // below waits 2.5 s before it hurts the player, to be clear of it.
    EXPECT_TRUE(match.Player().IsInvulnerable());
    match.driver.Wait(1.1);
    EXPECT_FALSE(match.Player().IsInvulnerable());
}

TEST(Match, PaysARunOnceAndTheRewardOutlivesTheGame) {
    PlayedMatch match;
    match.Get<LvlManager>().AddExperience(590);
    const int silver = match.Get<BalanceManager>().GetSilver();
    const TaskPtr mission = match.Get<TaskManager>().GetAcrualTaskFree().at(0);
    *mission = {.MaxProgression = 100, .TaskType = TaskType::GameRunTime, .mapScene = "Arena"};
    match.Open(GameMode::Run);
    match.Start();

    // Whole seconds are paid, so 12.8 s count as 12: 12 silver, 12 on the mission, and 590 + 12 =
    // 602 experience.
    match.driver.Wait(12.8);
    match.Get<Player::PlayerMotor>().Teleport(IN_KILL_VOLUME, NO_ROTATION);
    match.driver.UntilVisible("Продержался: 0:12", 0.5);
    EXPECT_TRUE(match.driver.IsVisible("290|300"));
    // The match is over and paid, so a second end and a second grant must be refused. The extra 5
    // would otherwise show in the silver after the restart.
    EXPECT_FALSE(match.Director().TryEnd(&match, MatchEndReason::Quit));
    EXPECT_FALSE(match.Get<MatchRewardService>().TryGrant(&match, MatchReward::FromScore(5)));
    EXPECT_EQ(mission->Progression, 12);

    match.driver.Restart();
    match.driver.Wait(2);
    EXPECT_EQ(match.Get<BalanceManager>().GetSilver(), silver + 12);
    EXPECT_EQ(match.Get<LvlManager>().GetExperience(), 602);
}

TEST(Match, APaymentThatThrowsDoesNotStopTheOthers) {
    PlayedMatch match;
    match.Open(GameMode::Run);
    const int silver = match.Get<BalanceManager>().GetSilver();
    // This listener throws out of the level manager's event while the reward is paid. The grant
    // must still report success and pay the silver.
    const auto broken =
        match.Get<LvlManager>().LvlChange.Subscribe([](Sender, int, int) { throw std::runtime_error("no"); });

    EXPECT_TRUE(match.Get<MatchRewardService>().TryGrant(&match, MatchReward::FromScore(7)));
    EXPECT_EQ(match.Get<BalanceManager>().GetSilver(), silver + 7);
}

TEST(Match, APlayerCaughtBeforePlayLosesAsSoonAsItBegins) {
    PlayedMatch match;
    match.Open(GameMode::Run);
    match.Get<Player::PlayerMotor>().Teleport(IN_KILL_VOLUME, NO_ROTATION);
    match.driver.Wait(0.5);
    ASSERT_TRUE(match.Player().IsDead());
    EXPECT_EQ(match.Director().Phase(), MatchPhase::WarmUp);

    match.Start();
    match.driver.UntilVisible("Продержался: 0:00", 0.5);
    match.driver.Click("Ещё раз");
    match.FinishLoading();
    EXPECT_FALSE(match.Player().IsDead());
}

TEST(Match, FallingOutOfTheMapEndsIt) {
    PlayedMatch match;
    match.Open(GameMode::Run);
    match.Start();
    match.Get<Player::PlayerMotor>().Teleport({40, 1, 40}, NO_ROTATION);
    match.driver.UntilVisible("ПОЙМАЛИ!", 3);
}

TEST(Match, ARunnerSeesWhatAFallCostHim) {
    PlayedMatch match;
    match.Open(GameMode::Run);
    match.Start();
    match.driver.Wait(2.5);
    match.Get<Player::PlayerMotor>().Teleport(match.Player().GetObject().Position() + UP * 7.0f, NO_ROTATION);
    match.driver.UntilVisible("75", 2);
}

TEST(Match, ShootScoresByRarityAndOnlyDuringPlay) {
    PlayedMatch match;
    match.Open(GameMode::Shoot, {RARE_BOT_WITH_BOOST});
    // Takes the first living bot, so there must be one. The wait leaves time for a replacement to
    // arrive before the next call.
    const auto kill = [&] {
        match.Get<NextbotFleet>().Alive()[0]->KillEnemy();
        match.driver.Wait(0.1);
    };
    // Kills before and after play do not count. The two in between are worth 3 each for this bot,
    // which makes 6.
    kill();
    match.Start();
    kill();
    kill();
    EXPECT_TRUE(match.driver.IsVisible("Очки: 6"));

    match.Player().PlayerCaught(nullptr);
    kill();
    EXPECT_EQ(match.Director().Score(), 6);
}

TEST(Match, RoyaleIsWonByTheLastTowerAndClearsTheBots) {
    PlayedMatch match;
    match.Open(GameMode::Royale, {PlayedMatch::COMMON_BOT});
    match.Start();
    match.driver.Wait(1.2);
    // Without bots on the field here, the empty fleet at the end would prove nothing.
    EXPECT_FALSE(match.Get<NextbotFleet>().Alive().empty());

    // The phase is checked before each blow, so it must still be Playing when the last tower
    // stands alone.
    for (Tower* tower : match.GetScene().FindAll<Tower>()) {
        EXPECT_EQ(match.Director().Phase(), MatchPhase::Playing);
        tower->Damage(tower->MaxHealth());
        match.driver.Wait(0.2);
    }
    EXPECT_TRUE(match.driver.IsVisible("ПОБЕДА!"));
    EXPECT_TRUE(match.driver.IsVisible("Серебро за урон: 1000"));
    EXPECT_TRUE(match.Get<NextbotFleet>().Alive().empty());
}

TEST(Match, SteadyPlayAllocatesNothing) {
    for (const GameMode mode : {GameMode::Run, GameMode::Shoot, GameMode::Royale}) {
        SCOPED_TRACE(NameOf(mode));
        PlayedMatch match;
        match.Equip(BOT_WITH_13_SECOND_BOOST);
        match.Open(mode, {PlayedMatch::COMMON_BOT, RARE_BOT_WITH_BOOST});
        match.Start();
        // Longer than the 15 s the test plays, so that a catch cannot end the match while
        // allocations are counted.
        match.Player().GrantInvulnerability(60);
        match.driver.SetKey(Key::S, true);
        match.driver.SetKey(Key::Space, true);
        // Spent here, the boost is still charging after 1.5 + 8.5 = 10 s and ready after 15, so
        // the moment it fills falls inside the counted stretch.
        if (mode == GameMode::Run) match.Tap(Key::E);
        match.driver.Wait(1.5);
        // The first wave outlives the auto-fire: a drop and a bigger wave are new objects.
        if (mode == GameMode::Royale) {
            for (const auto& bot : match.Get<NextbotFleet>().Alive()) {
                auto& health = bot->GetObject().Require<Vantor::HealthManager>();
                health.maxHealth = 100000;
                health.RestoreHealth();
            }
        }
        match.driver.Wait(8.5);

        ASSERT_EQ(match.Get<Boost::BoostChargeService>().IsReady(), mode != GameMode::Run);
        EXPECT_EQ(Testing::CountAllocations([&] { match.driver.Wait(5); }), 0u);
        EXPECT_TRUE(match.Get<Boost::BoostChargeService>().IsReady());
        EXPECT_EQ(match.Director().Phase(), MatchPhase::Playing);
    }
}

TEST(CaughtCamera, FliesToFaceTheCatcherAndTheResultsWaitForItButNotForEver) {
    // The results wait for the flight, but for no more than 3 s: a flight of 1.6 s reveals them at
    // 1.6, one of 5 s at 3.
    const struct { float flight, reveal; } cases[] = {{1.6f, 1.6f}, {5, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flight);
        PlayedMatch match;
        match.Open(GameMode::Run, {PlayedMatch::COMMON_BOT});
        match.Get<DeathSequenceManager>().flyDuration = c.flight;
        match.Start();
        match.driver.UntilLogged("Игрок пойман");

        match.driver.Wait(c.reveal - 0.1);
        EXPECT_FALSE(match.driver.IsVisible("ПОЙМАЛИ!"));
        match.driver.UntilVisible("ПОЙМАЛИ!", 0.3);

        // Also lets the 5 s flight finish, as 3 + 2 = 5, before the final place is measured: 4 m
        // from the bot and 2.4 m above it, with a point 1.2 m up the bot in the middle of the
        // picture.
        match.driver.Wait(2);
        const Vec3 bot = match.Director().Catcher()->GetObject().Position();
        EXPECT_NEAR(glm::length(Horizontal(CameraPosition(match) - bot)), 4, 0.01f);
        EXPECT_NEAR(CameraPosition(match).y - bot.y, 2.4f, 0.01f);
        const Vec3 seenAt = Camera::Main(match.driver.GetWorld())->WorldToViewport(bot + UP * 1.2f);
        EXPECT_LT(glm::distance(Vec2(seenAt), Vec2(0.5f)), 0.01f);
    }
}

TEST(CaughtCamera, StaysOnThePlayersSideOfCeilingsAndWallsAndStillFindsRoom) {
    PlayedMatch match;
    match.Open(GameMode::Run, {PlayedMatch::COMMON_BOT});
    match.Get<Player::PlayerMotor>().Teleport({0, 1, -15.4f}, NO_ROTATION);
    Object& ceiling = match.GetScene().CreateObject("Ceiling");
    ceiling.SetPosition({0, 3.1f, -12});
    ceiling.Add<BoxCollider>(Vec3(30, 0.2f, 8));
    match.Start();
    match.driver.UntilLogged("Игрок пойман");

    // Checked on each frame of the flight, as a camera could cut through the ceiling or the wall
    // and still end in a good place.
    while (!match.Get<DeathSequenceManager>().IsFinished()) {
        ASSERT_LT(CameraPosition(match).y, 2.9f);
        ASSERT_GT(CameraPosition(match).z, -15.9f);
        match.driver.Step();
    }
    const Vec3 bot = match.Director().Catcher()->GetObject().Position();
    EXPECT_GT(glm::length(Horizontal(CameraPosition(match) - bot)), 3.4f);
}

TEST(Boost, LiftsThePlayerOnlyDuringPlayAndRechargesOnGameTime) {
    PlayedMatch match;
    match.Equip(RARE_BOT_WITH_BOOST);
    match.Open(GameMode::Run);
    EXPECT_TRUE(match.driver.IsVisible("E — буст"));
    const auto& charge = match.Get<Boost::BoostChargeService>();
    const auto riseAfterPress = [&] {
        const float before = match.Player().GetObject().Position().y;
        match.Tap(Key::E);
        match.driver.Wait(1);
        return match.Player().GetObject().Position().y - before;
    };

    EXPECT_LT(riseAfterPress(), 0.1f);
    match.Start();
    // The press in the warm-up lifted nobody and cost no charge.
    EXPECT_TRUE(charge.IsReady());
    EXPECT_GT(riseAfterPress(), 1);
    // The next press comes 5 s after the boost, too early for a full charge. The last one follows
    // after 14 s more of play, to which the 20 s of pause add nothing.
    match.driver.Wait(4);
    EXPECT_LT(riseAfterPress(), 0.1f);

    match.Tap(Key::Escape);
    const float paused = charge.Charge();
    match.driver.Wait(20);
    EXPECT_EQ(charge.Charge(), paused);
    match.Tap(Key::Escape);
    match.driver.Wait(13);
    EXPECT_GT(riseAfterPress(), 1);
}

TEST(MatchTexts, ReadAsThePlayerShouldSeeThem) {
    using MatchObjectiveTexts::ControlsHint;
    // The second argument picks keyboard or touch wording. The third adds the boost to the touch
    // text for Run, while the Shoot text names no boost even when it is true. Negative time is
    // shown as 0:00, and minutes do not roll over into hours: 3725 s is 62 times 60 plus 5, so
    // 62:05.
    const std::pair<std::string, const char*> cases[] = {
        {ControlsHint(GameMode::Run, false, true), "Стик слева — бег, свайп справа — обзор, кнопки — прыжок и буст"},
        {ControlsHint(GameMode::Run, false, false), "Стик слева — бег, свайп справа — обзор, кнопка — прыжок"},
        {ControlsHint(GameMode::Shoot, true, true),
         "WASD — бег, мышь — обзор, пробел — прыжок, ЛКМ — огонь, ПКМ — прицел, R — перезарядка, Q или колесо — "
         "оружие, Esc — пауза (на старте — в меню)"},
        {MatchScoreHudTexts::Format(GameMode::Run, 75), "1:15"},
        {MatchScoreHudTexts::Format(GameMode::Run, -3), "0:00"},
        {MatchScoreHudTexts::Format(GameMode::Royale, 340), "Серебро: 340"},
        {MatchResultsTexts::ScoreLine(GameMode::Run, 3725), "Продержался: 62:05"},
        {MatchResultsTexts::ScoreLine(GameMode::Shoot, 12), "Очки за ботов: 12"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

}
}
