/*
 * Plays Royale and loot on BotMatch, which places the player and bots exactly and can kill bots on
 * demand. The wave and tower tests check timing, pay and the end of the match, while the loot
 * tests put pickups at measured distances and watch the ammunition reserve. Most limits are pinned
 * from both sides, with one check just before and one just after.
 */
#include "engine/physics/physics.h"
#include "game/match/bot_match.h"
#include "game/match/effects/world_bar.h"
#include "game/match/loot/pickups.h"
#include "game/match/royale/royale_manager.h"
#include "game/match/royale/tower.h"
#include "game/vantor/items/item_manager.h"
#include "game/vantor/items/weapon_stats.h"

namespace Orvandel::Games::Royale {
namespace {

using namespace Engine;
using Match::MatchEndReason;
using Match::MatchPhase;
using Testing::BotMatch;

constexpr int KNIFE_SLOT = 4;
const Vec3 AMMO_STATION(4, 0, -10);

// Reads the item in hand, so the loot test switches back from the knife to the firearm before it
// compares reserves.
int Reserve(BotMatch& match) {
    return match.Get<Vantor::ItemManager>().CurrentItem()->Require<Vantor::WeaponStats>().Reserve();
}

// Places the pickup relative to where the player stands now; later moves of the player change the
// distance. Callers keep the result in a Handle, which turns false when the pickup is taken or
// expires.
LootPickup& Drop(BotMatch& match, LootKind kind, Vec3 fromPlayer, float lifetime = 45) {
    return match.GetScene().Instantiate("Loot", nullptr, [&](Object& object) -> LootPickup& {
        object.SetPosition(match.Player().GetObject().Position() + fromPlayer);
        auto& pickup = object.Add<LootPickup>();
        pickup.type = kind;
        pickup.lifetime = lifetime;
        return pickup;
    });
}

TEST(Royale, WavesGrowWaitForRoomAndStopWithTheMatch) {
    BotMatch match(GameMode::Royale, {101, 102});
    match.Retune([](auto& settings) {
        settings.MaxAlive = 3;
        // Equal bounds take the spread out of bot speeds, so that the growth per wave can be
        // compared as an exact factor of 1.07.
        settings.MinSpeedFraction = settings.MaxSpeedFraction = 0.1f;
    });
    match.Start();
    // The other tests here get their bots without this call, so the waves begin by themselves. The
    // extra call must not start a second series, which the counts below would reveal.
    match.Get<RoyaleManager>().BeginWaves();
    match.driver.Wait(0.9);
    EXPECT_EQ(match.AliveCount(), 0);
    match.driver.Wait(0.5);
    EXPECT_TRUE(match.driver.IsVisible("Волна 1 · 3 бота"));
    const float firstSpeed = match.Bot().Chaser->Speed();

    for (int bot = 0; bot < 3; ++bot) match.Kill();
    match.driver.Wait(2.4);
    EXPECT_EQ(match.AliveCount(), 0);
    match.driver.Wait(0.5);
    EXPECT_TRUE(match.driver.IsVisible("Волна 2 · 4 бота"));
    // The wave has 4 bots but MaxAlive is 3, so the last one waits until there is room.
    ASSERT_EQ(match.AliveCount(), 3);
    EXPECT_FLOAT_EQ(match.Bot().Chaser->Speed(), firstSpeed * 1.07f);

    // The fleet is empty for a moment, but the wave's fourth bot is still to come.
    for (int bot = 0; bot < 3; ++bot) match.Kill();
    match.driver.Wait(4);
    ASSERT_EQ(match.AliveCount(), 1);

    match.Kill();
    match.Player().PlayerCaught(nullptr);
    // Longer than the gap of under 2.9 seconds seen between waves, so a third wave would have
    // appeared by now had the end of the match not stopped it.
    match.driver.Wait(4);
    EXPECT_EQ(match.AliveCount(), 0);
}

// The three towers share 1000 points by damage taken. Half of one is worth 166.67, shown as 167,
// and a whole one 333.33, scored as 333. The final 1000 shows that fractions are kept until the
// end, since three rounded towers would give 999.
TEST(Royale, TowersPayForTheDamageThatTheyTookAndTheLastOneWins) {
    BotMatch match(GameMode::Royale, {101});
    match.Start();
    match.driver.Wait(0.5);
    const std::vector<Tower*> towers = match.GetScene().FindAll<Tower>();
    ASSERT_EQ(towers.size(), 3u);
    EXPECT_TRUE(match.driver.IsVisible("Башни 0/3"));

    Tower& first = *towers[0];
    // Casts from three units away to a point inside the tower, one unit above its foot, so a hit
    // means that its collider still blocks.
    const auto isSolid = [&] {
        const Vec3 middle = first.GetObject().Position() + UP;
        return match.driver.GetWorld().Get<Physics>().Linecast(middle - FORWARD * 3.0f, middle).has_value();
    };
    // Negative damage must change neither health nor pay, or the half taken next would not leave
    // the bar at exactly 0.5.
    first.Damage(-50);
    first.Damage(first.MaxHealth() / 2);
    match.driver.Step();
    EXPECT_FLOAT_EQ(first.healthFill->FillAmount(), 0.5f);
    EXPECT_TRUE(match.driver.IsVisible("Серебро: 167"));
    EXPECT_TRUE(isSolid());

    first.Damage(100000);
    // A fallen tower pays nothing more, and damage beyond its health is not paid either: the score
    // stays at 333 after both blows.
    first.Damage(100000);
    EXPECT_EQ(match.Director().Score(), 333);
    EXPECT_TRUE(match.driver.IsVisible("Башни 1/3"));
    EXPECT_FALSE(isSolid());
    EXPECT_FALSE(first.visual->IsActive());

    for (Tower* tower : towers) tower->Damage(100000);
    match.driver.Step();
    EXPECT_EQ(match.Director().Phase(), MatchPhase::Results);
    EXPECT_EQ(match.Director().Result().Reason, MatchEndReason::Won);
    EXPECT_EQ(match.Director().Result().Score, 1000);
}

TEST(Royale, BotsWalkRoundATowerUntilItFalls) {
    for (const char* scene : {"Offices", "Courtyard", "Docks"}) {
        BotMatch match(GameMode::Royale, {101}, scene);
        match.Start();
        match.Player().GrantInvulnerability(100);
        ASSERT_TRUE(match.WaitUntil([&] { return match.AliveCount() > 0; }, 2));
        for (Tower* tower : match.GetScene().FindAll<Tower>()) {
            const Vec3 foot = tower->GetObject().Position();
            SCOPED_TRACE(fmt::format("{} at {}, {}", scene, foot.x, foot.z));
            // Puts the player and the bot on opposite sides, so that the straight way between them
            // runs through the tower's foot. Returns how close the bot came: above 1.1 it walked
            // round, below 0.5 it went through.
            const auto nearestPass = [&] {
                match.PlacePlayer(foot + RIGHT * 1.3f);
                match.PlaceBot(0, foot - RIGHT * 2.0f, 5);
                float nearest = 2;
                const auto hasArrived = [&] {
                    // The condition also records the distance each time it is polled, which is how
                    // the whole walk gets measured. It starts at 2, the bot's distance when
                    // placed.
                    nearest = std::min(nearest, glm::distance(match.BotFeet(), foot));
                    return glm::distance(match.BotFeet(), match.PlayerFeet()) < 0.8f;
                };
                EXPECT_TRUE(match.WaitUntil(hasArrived, 3));
                return nearest;
            };
            EXPECT_GT(nearestPass(), 1.1f);
            // Felling the third tower would win the match and end play, so the last one is checked
            // only while it stands.
            if (match.Get<RoyaleManager>().TowersDestroyed() == 2) continue;
            tower->Damage(100000);
            EXPECT_LT(nearestPass(), 0.5f);
        }
    }
}

TEST(Royale, EveryWeaponHurtsABotThatHasWalkedIntoThePlayer) {
    BotMatch match(GameMode::Royale, {101});
    match.Start();
    match.Player().GrantInvulnerability(100);
    for (const int slot : {0, KNIFE_SLOT}) {
        SCOPED_TRACE(slot);
        match.Get<Vantor::ItemManager>().ActivateItem(slot);
        match.driver.Wait(1.5);
        const auto& health = match.Bot().GetObject().Require<Vantor::HealthManager>();
        const int before = health.Health();
        // The bot stands on the player's own position, where an attack that starts in front of the
        // player could miss it.
        match.PlaceBot(0, match.PlayerFeet());
        match.driver.SetKey(Key::MouseLeft, true);
        EXPECT_TRUE(match.WaitUntil([&] { return health.Health() < before; }, 0.6));
        match.driver.SetKey(Key::MouseLeft, false);
    }
}

TEST(Loot, OnlyTheFirstBotOfAWaveIsSureToDropAndItsDropLandsNearThePlayer) {
    BotMatch match(GameMode::Royale, {101});
    match.Start();
    ASSERT_TRUE(match.WaitUntil([&] { return match.AliveCount() == 3; }, 2));
    for (int bot = 0; bot < 3; ++bot) {
        EXPECT_EQ(match.Bot(bot).GetObject().Require<LootDropper>().guaranteedDrop, bot == 0);
    }

    const Vec3 feet = match.PlayerFeet();
    match.PlaceBot(0, feet + FORWARD * 20.0f);
    match.Kill();
    const auto drops = match.GetScene().FindAll<LootPickup>();
    ASSERT_EQ(drops.size(), 1u);
    // The bot dies 20 units ahead, but its drop is expected only 6 units away, so distant drops
    // are pulled towards the player.
    EXPECT_LT(glm::distance(drops[0]->Position(), feet + Vec3(0, 0.6f, 6)), 0.2f);
}

// Reach lies between 1.9 and 2.1 units, so of the two ammunition drops only the near one is taken.
// The far one has lifetime 0 and must last the whole test, while the one with 5 seconds goes.
TEST(Loot, WaitsUntilItIsOfUseInReachAndDuringPlay) {
    BotMatch match(GameMode::Shoot, {});
    const int reserve = Reserve(match);
    const Handle<LootPickup> near = Drop(match, LootKind::Ammo, RIGHT * -1.9f);
    const Handle<LootPickup> far = Drop(match, LootKind::Ammo, RIGHT * -2.1f, 0);
    const Handle<LootPickup> expiring = Drop(match, LootKind::Ammo, FORWARD * 9.0f, 5);
    const Handle<LootPickup> health = Drop(match, LootKind::Health, FORWARD);
    match.driver.Wait(0.5);
    // The near drop is already in reach, but play has not started, so nothing may be collected
    // yet.
    EXPECT_EQ(Reserve(match), reserve);

    match.Start();
    match.driver.Step();
    EXPECT_EQ(Reserve(match), reserve + 30);
    EXPECT_FALSE(near);
    EXPECT_TRUE(health && expiring);

    match.PlayerHealth().Damage(50);
    // The lifetime also runs before play: the half second above, the countdown and these two
    // seconds together exceed 5.
    match.driver.Wait(2);
    EXPECT_EQ(match.PlayerHealth().Health(), 80);
    EXPECT_FALSE(expiring);

    auto& items = match.Get<Vantor::ItemManager>();
    const int firearm = items.CurrentItemIndex();
    items.ActivateItem(KNIFE_SLOT);
    // A step of one unit brings the far drop from 2.1 to 1.1 units, well in reach. It still stays
    // while the knife is in hand and is taken once the firearm is back.
    match.PlacePlayer(match.PlayerFeet() - RIGHT);
    match.driver.Wait(0.5);
    EXPECT_TRUE(far);
    items.ActivateItem(firearm);
    match.driver.Wait(0.1);
    EXPECT_EQ(Reserve(match), reserve + 60);
}

TEST(Loot, AStationRefillsAfterItsTimeAndIsNotThereInRun) {
    EXPECT_EQ(BotMatch(GameMode::Run, {101}).GetScene().Find<PickBullets>(), nullptr);

    BotMatch match(GameMode::Shoot, {});
    match.Start();
    const PickBullets& station = *match.GetScene().Find<PickBullets>();
    const int reserve = Reserve(match);
    match.PlacePlayer(AMMO_STATION);
    // The player stays on the station throughout, so the second helping needs no leaving and
    // coming back. Half a second before the refill there has been one, half a second after it two.
    match.driver.Wait(station.timeRespawn - 0.5);
    EXPECT_EQ(Reserve(match), reserve + station.pickAmount);
    EXPECT_FALSE(station.GetObject().FindChild("Goods")->IsActive());
    match.driver.Wait(1);
    EXPECT_EQ(Reserve(match), reserve + 2 * station.pickAmount);
}

}
}
