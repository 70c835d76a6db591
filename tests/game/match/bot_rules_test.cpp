/*
 * Feeds fixed numbers to the rules for bots, loot, rewards and HUD texts, without opening a match.
 * Where a rule depends on chance, the test passes the roll itself, from 0 up to and including 1,
 * which makes the outcome exact. Most tests walk a table, and a failed EXPECT doesn't stop the
 * later rows.
 */
#include <gtest/gtest.h>

#include "engine/assets/content.h"
#include "game/match/loot/loot_rules.h"
#include "game/match/nextbots/chase_rules.h"
#include "game/match/nextbots/fleet_rules.h"
#include "game/match/nextbots/nextbot_voice_rules.h"
#include "game/match/royale/royale_hud_texts.h"
#include "game/match/royale/royale_reward_math.h"

namespace Orvandel::Games {
namespace {

using namespace Engine;
using namespace NextBots;
using namespace Royale;

TEST(ChaseRules, TheReachIsACylinderThatGoesOnBelowTheFeetByItsRadius) {
    // With radius 1 and height 2 the limits themselves still count. The third target is within 1
    // on each axis but 1.13 away across the ground, so a box test would wrongly accept it.
    const struct {
        Vec3 target;
        bool isReached;
    } cases[] = {{{1, 2, 0}, true},
                 {{0, 2.01f, 0}, false},
                 {{0.8f, 0, 0.8f}, false},
                 {{0, -1, 1}, true},
                 {{0, -1.01f, 0}, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(ChaseRules::IsWithinReach(Vec3(0), c.target, 1, 2), c.isReached) << c.target.x << " " << c.target.y;
    }
}

TEST(ChaseSettings, PutsTheSpeedsInOrderAndRefusesABotThatOutrunsThePlayer) {
    ChaseSettings settings;
    // The minimum wins: 0.5 is raised to 0.8, and then the ceiling of 0.2 is raised to that
    // maximum.
    settings.Read(ContentNode::Parse("{minSpeedFraction: 0.8, maxSpeedFraction: 0.5, speedCeilingFraction: 0.2}"));
    EXPECT_EQ(settings.MaxSpeedFraction, 0.8f);
    EXPECT_EQ(settings.SpeedCeilingFraction, 0.8f);
    EXPECT_THROW(settings.Read(ContentNode::Parse("speedCeilingFraction: 1")), ContentError);
}

TEST(FleetRules, ASpeedIsAShareOfThePlayersUpToTheCeiling) {
    const struct {
        float runSpeed, scale, roll, speed;
    } cases[] = {{10, 1, 0, 6}, {10, 1, 0.5f, 7}, {10, 1.1f, 1, 8.8f}, {10, 2, 0, 9.5f}, {0, 1, 0, 3.6f}};
    // The roll picks a share between 0.6 and 0.8, the scale multiplies it, and 0.95 of the run
    // speed is the cap: 10 * 0.6 * 2 = 12 becomes 9.5. A run speed of 0 is treated as 6, hence
    // 3.6.
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(FleetRules::PickSpeed(c.runSpeed, 0.6f, 0.8f, 0.95f, c.scale, c.roll), c.speed);
    }
}

TEST(FleetRules, ASpawnPointIsFarEnoughOrElseTheFarthest) {
    // At least 20 away are the indexes 1, 2 and 4, and the roll chooses among them; a roll of 1
    // must give the last, not one past it. Nothing is 31 away, so the roll is ignored and the
    // first of the two points at 30 wins.
    const Vec3 points[] = {{5, 0, 0}, {20, 0, 0}, {0, 0, 30}, {1, 0, 0}, {0, 0, -30}, {2, 0, 0}};
    const struct {
        float minDistance, roll;
        int index;
    } cases[] = {{20, 0, 1}, {20, 0.5f, 2}, {20, 1, 4}, {31, 0.9f, 2}};
    for (const auto& c : cases) EXPECT_EQ(FleetRules::PickSpawnIndex(points, Vec3(0), c.minDistance, c.roll), c.index);
    EXPECT_EQ(FleetRules::PickSpawnIndex({}, Vec3(0), 20, 0), -1);
}

TEST(FleetRules, BotsAtOnePointSpreadOutUntilTheRingsAreFull) {
    const Vec3 center(3, 1, 3);
    std::vector<Vec3> taken = {center};
    while (taken.size() < 30) {
        // Getting the centre back means that no spot is free. The upper bound of 19 is three rings
        // of six plus the centre, and the lower bound of 7 is one full ring plus the centre. The
        // distance limits leave 0.01 for rounding.
        const Vec3 spot = FleetRules::FreeSpotAround(center, taken, 1.2f, 3, 6, 10);
        if (spot == center) break;
        for (const Vec3 other : taken) EXPECT_GT(glm::distance(spot, other), 1.19f);
        EXPECT_LT(glm::distance(spot, center), 3.61f);
        taken.push_back(spot);
    }
    EXPECT_GE(taken.size(), 7u);
    EXPECT_LE(taken.size(), 19u);
}

TEST(NextbotVoiceRules, AdmitsTwoSongsAndLetsAClearlyNearerBotTakeOver) {
    using namespace NextbotVoiceRules;
    // Only the addresses matter, as three distinct song identities.
    const char a = 0, b = 0, c = 0;
    const struct {
        const char* name;
        std::vector<Lease> active;
        float closeness;
        const void* song;
        // Either Add, Deny or the index of the lease to take over. A smaller closeness is nearer:
        // a lead of 0.25 is refused, one of 0.3 is enough. A bot with a song already playing
        // competes with that lease, even if another is farther away.
        int verdict;
    } cases[] = {
        {"room for another song", {{0, &a}}, 1, &b, Add},
        {"the same song, barely nearer", {{0.5f, &a}}, 0.25f, &a, Deny},
        {"the same song, not the farthest", {{0.5f, &a}, {1, &b}}, 0.2f, &a, 0},
        {"full, barely nearer", {{0.2f, &a}, {0.75f, &b}}, 0.5f, &c, Deny},
        {"full, much nearer", {{0.5f, &a}, {0.75f, &b}}, 0.1f, &c, 1},
        {"a tie", {{0.75f, &a}, {0.75f, &b}}, 0.1f, &c, 0},
    };
    for (const auto& x : cases) EXPECT_EQ(Admit(x.active, x.closeness, x.song), x.verdict) << x.name;
}

TEST(LootRules, APickupIsTakenOnlyWhenItIsOfUse) {
    // Health needs a living player below the maximum, so 0 is refused like 100. Ammo depends on
    // the firearm alone.
    const struct {
        LootKind kind;
        int health;
        bool holdsFirearm, isTaken;
    } cases[] = {{LootKind::Health, 99, false, true},
                 {LootKind::Health, 100, true, false},
                 {LootKind::Health, 0, true, false},
                 {LootKind::Ammo, 100, true, true},
                 {LootKind::Ammo, 50, false, false}};
    for (const auto& c : cases)
        EXPECT_EQ(LootPickupRules::ShouldTake(c.kind, c.health, 100, c.holdsFirearm), c.isTaken);
}

TEST(LootRules, TheTopRollPicksTheLastTemplate) {
    // 1 * 3 would be index 3, one past the end, so it is held at 2. An empty list gives -1.
    EXPECT_EQ(LootDropRules::PickIndex(1, 3), 2);
    EXPECT_EQ(LootDropRules::PickIndex(0.34f, 3), 1);
    EXPECT_EQ(LootDropRules::PickIndex(0.5f, 0), -1);
}

TEST(RoyaleRewardMath, PaysTheDestroyedShareWithHalvesToEven) {
    // 1 of 400 earns 2.5, which rounds to the even 2, while 899 of 900 earns 998.9 and rounds to
    // 999. Damage above the total pays no more than 1000, and a total of 0 pays nothing instead of
    // dividing by it.
    const struct {
        int damage, total, silver;
    } cases[] = {{1, 900, 1}, {450, 900, 500}, {899, 900, 999}, {2000, 900, 1000}, {1, 400, 2}, {5, 0, 0}};
    for (const auto& c : cases) EXPECT_EQ(RoyaleRewardMath::Silver(c.damage, c.total, 1000), c.silver) << c.damage;
}

TEST(RoyaleHudTexts, DeclinesTheWordForBots) {
    // The last digit decides, except that 11 to 14 take the form for many; 111 ends in 11 and
    // follows them. A negative count goes by its size without the sign.
    const std::pair<int, const char*> cases[] = {{0, "ботов"},   {1, "бот"},    {4, "бота"}, {5, "ботов"},
                                                 {11, "ботов"},  {14, "ботов"}, {21, "бот"}, {22, "бота"},
                                                 {111, "ботов"}, {-1, "бот"}};
    for (const auto& [count, word] : cases) EXPECT_EQ(RoyaleHudTexts::BotsWord(count), word) << count;
}

}
}
