/*
 * Checks the bots that hunt the player: that they find their way, catch, hurt, roar, face the
 * camera and come back after being killed. Each test builds a BotMatch from a list of item
 * numbers, and many then move bots with PlaceBot. Bots hold still until Start, and some tests
 * leave it out to keep them in place. Bots are addressed by their index among the living, which
 * can shift when one is killed.
 */
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_system.h"
#include "engine/physics/physics.h"
#include "engine/render/visuals.h"
#include "game/app/scene_names.h"
#include "game/app/session/game_session_service.h"
#include "game/data/catalog/game_case_data_config.h"
#include "game/match/bot_match.h"
#include "game/match/effects/world_bar.h"
#include "game/match/nextbots/nextbot_voice.h"
#include "support/allocation_counter.h"

namespace Orvandel::Games::NextBots {
namespace {

using namespace Engine;
using Testing::BotMatch;

// The Arena's concrete block is 3 m tall and wide.
const Vec3 ON_THE_BLOCK(-13, 3, 0);
const Vec3 BESIDE_THE_BLOCK(-10.2f, 0, 0);

bool IsRoaring(EnemyManager& bot) {
    return bot.GetObject().Require<NextbotVoice>().IsSounding();
}

const Material& PictureOf(EnemyManager& bot) {
    return bot.GetObject().FindChild("Picture")->Require<QuadRenderer>().material;
}

TEST(Nextbots, WalkRoundTheWallsOfEveryMapAndCatchAStandingPlayerWithinHalfAMinute) {
    for (const char* scene : {"Offices", "Courtyard", "Docks"}) {
        SCOPED_TRACE(scene);
        BotMatch match(GameMode::Run, {101, 102, 103, 104, 105, 106}, scene);
        ASSERT_EQ(match.AliveCount(), 6);
        std::vector<Vec3> last;
        for (int bot = 0; bot < 6; ++bot) {
            last.push_back(match.BotFeet(bot));
            EXPECT_GT(glm::distance(last.back(), match.PlayerFeet()), 16);
        }
        match.Start();
        EXPECT_EQ(match.BotFeet(), last[0]);

        Physics& physics = match.driver.GetWorld().Get<Physics>();
        int wallsCrossed = 0;
        // Runs at each check of the wait. The line from a bot's last place to its new one, 1 m
        // above the feet, meets a wall if the bot went through it. std::exchange hands out the old
        // place while it stores the new.
        const auto isCaught = [&] {
            for (int bot = 0; bot < 6; ++bot) {
                const Vec3 from = std::exchange(last[bot], match.BotFeet(bot));
                wallsCrossed += physics.Linecast(from + UP, last[bot] + UP, LayerBit(Layers::DEFAULT)).has_value();
            }
            return match.Player().IsDead();
        };
        ASSERT_TRUE(match.WaitUntil(isCaught, 30));
        EXPECT_EQ(wallsCrossed, 0);
        EXPECT_TRUE(match.Director().Catcher()->DislaikImage.IsActive());
        // In a crowd, voices that are just as near may leave the catcher none.
        const auto voices =
            std::ranges::count_if(match.Fleet().Alive(), [](const auto& bot) { return IsRoaring(*bot); });
        EXPECT_TRUE(IsRoaring(*match.Director().Catcher()) || voices == NextbotVoiceRules::MaxVoices);
    }
}

TEST(Nextbots, TheSlowerOnesOfTheArmedModesAlsoGetAStandingPlayerWithinHalfAMinute) {
    for (const GameMode mode : {GameMode::Shoot, GameMode::Royale}) {
        for (const char* scene : {"Offices", "Courtyard", "Docks"}) {
            BotMatch match(mode, {101, 102, 103}, scene);
            match.Start();
            EXPECT_TRUE(match.WaitUntil([&] { return match.Player().IsDead(); }, 30)) << NameOf(mode) << " " << scene;
        }
    }
}

TEST(Nextbots, CatchFromBelowOnALowLedgeHopToAHighOneAndBreachWhenTheArcIsBlocked) {
    // Times are in seconds of play from the moment the bot is placed. From 2 m below it catches
    // him without a hop. At 3 m it hops and has him after 0.2 to 0.6 s. With the arc blocked it
    // does not hop, and has him after 5 to 6 s.
    const struct {
        const char* name;
        Vec3 player, bot;
        bool isCaged, hops;
        float earliest, latest;
    } cases[] = {
        {"2 m up", {11.9f, 2, 2.5f}, {9.5f, 0, 2.5f}, false, false, 0, 4},
        {"3 m up", ON_THE_BLOCK, BESIDE_THE_BLOCK, false, true, 0.2f, 0.6f},
        {"3 m up, in a cage", ON_THE_BLOCK, BESIDE_THE_BLOCK, true, false, 5, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BotMatch match(GameMode::Run, {101});
        match.PlaceBot(0, match.BotFeet());
        match.Start();
        match.PlacePlayer(c.player);
        // Lets the opening invulnerability run out, or the times below would include it.
        match.driver.Wait(2.1);
        if (c.isCaged) {
            Object& cage = match.GetScene().CreateObject("Cage");
            cage.SetPosition(c.player + UP);
            // The cage is set around the player, so it must ignore his own capsule.
            cage.Add<BoxCollider>(Vec3(2)).IgnoreCollision(*match.Get<ChaseTarget>().Controller());
        }

        match.PlaceBot(0, c.bot, 5);
        const float start = match.Director().PlayingSeconds();
        bool hasHopped = false;
        const auto isCaught = [&] {
            // Remembered, because the hop may be over by the time he is caught.
            hasHopped |= match.Bot().Chaser->IsHopping();
            return match.Player().IsDead();
        };
        ASSERT_TRUE(match.WaitUntil(isCaught, c.latest));
        EXPECT_GE(match.Director().PlayingSeconds() - start, c.earliest);
        EXPECT_EQ(hasHopped, c.hops);
    }
}

TEST(Nextbots, ContactHurtsOnceASecondHoweverManyAreInReachAndNeverInAPause) {
    BotMatch match(GameMode::Royale, {101});
    match.Start();
    match.driver.Wait(2.1);
    const int damage = match.Fleet().Settings()->ContactDamage;
    for (int bot : {1, 2}) match.PlaceBot(bot, match.PlayerFeet() + FORWARD);
    match.PlaceBot(0, match.BotFeet());

    Clock& clock = match.driver.GetWorld().GetClock();
    clock.SetTimeScale(0);
    match.driver.Wait(1);
    EXPECT_EQ(match.PlayerHealth().Health(), 100);

    clock.SetTimeScale(1);
    // One hit falls at the start and one a second later, so 1.5 s hold two. If each of the two
    // bots hurt him on its own, it would be four.
    match.driver.Wait(1.5);
    EXPECT_EQ(match.PlayerHealth().Health(), 100 - 2 * damage);
    EXPECT_FALSE(match.Bot(1).DislaikImage.IsActive());

    ASSERT_TRUE(match.WaitUntil([&] { return match.Player().IsDead(); }, 10));
    EXPECT_EQ(match.Director().Catcher(), &match.Bot(1));
    EXPECT_TRUE(match.Bot(1).DislaikImage.IsActive());
}

TEST(Nextbots, NeverBlockThePlayer) {
    BotMatch match(GameMode::Run, {101});
    const Vec3 start = match.PlayerFeet();
    match.PlaceBot(0, start + FORWARD * 2.0f);
    match.Start();
    match.driver.SetKey(Key::W, true);
    // One second stays within the opening invulnerability, so the bot he runs through cannot end
    // the match.
    match.driver.Wait(1);
    EXPECT_GT(match.PlayerFeet().z, start.z + 5);
    EXPECT_NEAR(match.PlayerFeet().x, start.x, 0.01f);
}

TEST(Nextbots, AKilledBotInShootComesBackFromThePoolAtFullHealth) {
    BotMatch match(GameMode::Shoot, {101, 102, 103});
    match.Start();
    EnemyManager& bot = match.Bot();
    // The bar and the bot are held by reference across the kill, which works because the pool
    // switches the object off and reuses it instead of destroying it.
    const WorldBar& bar = *bot.GetObject().GetInChildren<WorldBar>();
    bot.Damage(25);
    EXPECT_FLOAT_EQ(bar.FillAmount(), 0.75f);

    bot.Roar();
    const AudioClip& voice = *bot.Item->info().audioClip();
    AudioSystem& audio = match.driver.GetWorld().Get<AudioSystem>();
    ASSERT_TRUE(audio.IsPlaying(voice));
    match.Kill();
    EXPECT_EQ(match.AliveCount(), 2);
    EXPECT_FALSE(bot.GetObject().IsActive());
    EXPECT_FALSE(audio.IsPlaying(voice));

    // One step brings the replacement. It is the same object, now last in the list, with its bar
    // full again.
    match.driver.Step();
    ASSERT_EQ(match.AliveCount(), 3);
    EXPECT_EQ(&match.Bot(2), &bot);
    EXPECT_FLOAT_EQ(bar.FillAmount(), 1);
}

TEST(Nextbots, CanBeKilledInTheFrameInWhichTheyWereMade) {
    BotMatch match(GameMode::Shoot, {101});
    // No step is taken between the spawn and the kill. Index 1 is the newcomer.
    ASSERT_TRUE(match.Fleet().TrySpawn(nullptr, match.Bot().Item, Vec3(0)));
    match.Kill(1);
    EXPECT_EQ(match.AliveCount(), 1);
}

TEST(Nextbots, TheFleetHoldsNoMoreThanItsLimitAndNoneOnceStopped) {
    BotMatch match(GameMode::Run, std::vector<int>(20, 101));
    EXPECT_EQ(match.AliveCount(), match.Fleet().Settings()->MaxAlive);
    EXPECT_EQ(PictureOf(match.Bot(0)).mainTexture.Get(), PictureOf(match.Bot(1)).mainTexture.Get());
    EXPECT_EQ(match.Bot().GetObject().GetInChildren<WorldBar>(), nullptr);

    // Copied, as the bot it comes from is gone once the fleet stops.
    const ItemPtr look = match.Bot().Item;
    int kills = 0;
    const auto subscription = match.Fleet().OnBotKilledEvent.Subscribe([&](EnemyManager&) { ++kills; });
    // Stopping removes the bots without reporting them as killed.
    match.Fleet().SetState(nullptr, FleetState::Stopped);
    EXPECT_FALSE(match.Fleet().TrySpawn(nullptr, look, Vec3(0)));
    EXPECT_EQ(match.GetScene().Find<EnemyManager>(), nullptr);
    EXPECT_EQ(kills, 0);
}

TEST(Nextbots, AtMostTwoRoarAtOnceAndNoneFromOutOfEarshot) {
    BotMatch match(GameMode::Run, {101, 102, 103, 104, 105});
    // The match is not started, so the bots stay at these distances: four within earshot and one
    // at 60 m.
    for (int bot = 0; bot < 4; ++bot) match.PlaceBot(bot, match.PlayerFeet() + FORWARD * 5.0f);
    match.PlaceBot(4, match.PlayerFeet() + FORWARD * 60.0f);
    match.driver.Step();

    int most = 0;
    for (int frame = 0; frame < 900; ++frame, match.driver.Step()) {
        int roaring = 0;
        for (const auto& bot : match.Fleet().Alive()) roaring += IsRoaring(*bot);
        most = std::max(most, roaring);
        ASSERT_FALSE(IsRoaring(match.Bot(4)));
    }
    // Exactly two, so the limit was both kept and reached during the 900 frames.
    EXPECT_EQ(most, 2);
}

TEST(Nextbots, AreHeardFromTheirSideFainterFromAfarAndNotInAPause) {
    BotMatch match(GameMode::Run, {101});
    const auto device = AudioDevice::OpenLoopback(match.driver.GetWorld());
    match.PlaceBot(0, match.PlayerFeet() + FORWARD * 60.0f);
    match.Start();
    match.driver.Wait(3);
    // Silences what the start of the match set off, so that it does not mix with the roar.
    for (auto* source : match.GetScene().FindAll<AudioSource>()) source->Stop();

    // The RMS of the left and the right channel.
    const auto listen = [&](int frames) {
        // Holds one frame of 1/60 s with left and right samples in turn, so i % 2 picks the
        // channel, and each channel has half of the samples.
        std::array<float, 2 * AudioDevice::LOOPBACK_RATE / 60> samples;
        Vec2 sum(0);
        for (int frame = 0; frame < frames; ++frame) {
            match.driver.Step();
            device->Render(samples);
            for (std::size_t i = 0; i < samples.size(); ++i) sum[i % 2] += samples[i] * samples[i];
        }
        return glm::sqrt(sum / (frames * samples.size() / 2.0f));
    };
    const auto roarFrom = [&](Vec3 offset) {
        // The ten frames let the previous roar leave the output before the next one is placed and
        // measured over twenty.
        match.Bot().GetObject().Require<NextbotVoice>().Silence();
        listen(10);
        match.PlaceBot(0, match.PlayerFeet() + offset);
        match.Bot().Roar();
        return listen(20);
    };
    listen(240);

    const Vec2 right = roarFrom(RIGHT * 4.0f), left = roarFrom(RIGHT * -4.0f);
    // x is the left channel and y the right. At 25 m the roar must be less than half as loud as at
    // 4 m, yet still above a twentieth.
    EXPECT_GT(right.y, 2 * right.x);
    EXPECT_GT(left.x, 2 * left.y);
    const float far = roarFrom(RIGHT * 25.0f).y;
    EXPECT_LT(far, right.y / 2);
    EXPECT_GT(far, right.y / 20);

    // Longer than the roar, which goes on where it was.
    roarFrom(RIGHT * 4.0f);
    match.Tap(Key::Escape);
    // The first stretch lets the sound die away and its result is dropped; the second must be all
    // but silent.
    listen(120);
    EXPECT_LT(listen(120).y, right.y / 1000);
    match.Tap(Key::Escape);
    // The roar is heard on the right again, so the pause held it instead of ending it.
    const Vec2 resumed = listen(20);
    EXPECT_GT(resumed.y, 2 * resumed.x);
}

TEST(Nextbots, FaceTheCameraAndShowTheirSecondIconToTheSouth) {
    BotMatch match(GameMode::Run, {101});
    const auto& cast = match.Get<GameCaseDataConfig>().AllItems;
    // The result is dereferenced at once, so the catalogue must hold an item with a second icon.
    const ItemInfo& twoFaced = **std::ranges::find_if(cast, [](const ItemInfo* info) { return info->iconTwo(); });
    ASSERT_TRUE(match.Fleet().TrySpawn(nullptr, std::make_shared<Item>(twoFaced), Vec3(0)));

    // The blend follows the side the camera is on: 0 from the north, 0.5 from the side, 1 from the
    // south. The bot is placed on the opposite side of the player, so that his camera lies in that
    // direction.
    const std::pair<Vec3, float> cases[] = {{FORWARD, 0}, {RIGHT, 0.5f}, {-FORWARD, 1}};
    for (const auto& [toCamera, blend] : cases) {
        match.PlaceBot(1, match.PlayerFeet() - toCamera * 4.0f);
        match.driver.Step();
        EXPECT_NEAR(PictureOf(match.Bot(1)).blend, blend, 0.01f);
        EXPECT_LT(Angle(match.Bot(1).GetObject().Forward(), toCamera), 1);
    }
    // If both pictures were the same, the blend would change nothing to see.
    EXPECT_NE(PictureOf(match.Bot(1)).mainTexture.Get(), PictureOf(match.Bot(1)).secondTexture.Get());
}

TEST(Nextbots, ASteadyChaseAllocatesNothing) {
    for (const GameMode mode : {GameMode::Run, GameMode::Shoot, GameMode::Royale}) {
        SCOPED_TRACE(NameOf(mode));
        BotMatch match(mode, {101, 102, 103, 104, 105, 106}, "Offices");
        match.Start();
        // Covers the 5 s of settling and the 20 s counted, so no catch ends the chase.
        match.Player().GrantInvulnerability(100);
        // Sideways, clear of the ammunition: a pickup is an event, and makes its effect.
        match.driver.SetKey(Key::D, true);
        match.driver.Wait(5);
        EXPECT_EQ(Testing::CountAllocations([&] { match.driver.Wait(20); }), 0u);
    }
}

}
}
