/*
 * Plays sounds into a loopback device and measures the rendered samples, so that direction,
 * distance, pausing, looping and the loading of clips are judged by what comes out. The tests
 * build a Stage, start sounds through its source or its audio system, and call Listen, which steps
 * the world and renders in turn and returns the loudness of both sides and the peak. A fresh Stage
 * keeps one measurement from spilling into the next.
 */
#include "engine/audio/audio_device.h"

#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/audio/audio_system.h"
#include "engine/core/log.h"

namespace Engine {
namespace {

// A threshold instead of an exact zero, used for levels and peaks alike.
constexpr float SILENCE = 1e-4f;

// While Listen runs, left and right hold sums of squares; they become RMS values only at its end.
struct Heard {
    float left = 0;   // RMS
    float right = 0;  // RMS
    float peak = 0;

    // The root of the summed squares: 0.3 and 0.4 give 0.5, whichever side is the louder.
    float Level() const { return std::hypot(left, right); }
};

// A listener and a spatial source in a world that plays into OpenAL's loopback device.
struct Stage {
    Stage() {
        ears.Add<AudioListener>();
        source.isSpatial = true;
        source.minDistance = 5;
        source.maxDistance = 25;
        source.SetClip(&voice);
        world.Step();
    }

    Heard Listen(double seconds) {
        // One sixtieth of a second in interleaved stereo, with left at the even indices and right
        // at the odd ones.
        std::array<float, 2 * AudioDevice::LOOPBACK_RATE / 60> samples;
        const int frames = RoundToInt(seconds * 60);
        Heard heard;
        for (int frame = 0; frame < frames; ++frame) {
            world.Step();
            device->Render(samples);
            for (std::size_t index = 0; index < samples.size(); ++index) {
                (index % 2 ? heard.right : heard.left) += samples[index] * samples[index];
                heard.peak = std::max(heard.peak, std::abs(samples[index]));
            }
        }
        // Each side has half of all the rendered samples, hence the division by 2 inside the mean.
        for (float* side : {&heard.left, &heard.right})
            *side = std::sqrt(*side / (static_cast<float>(frames * samples.size()) / 2));
        return heard;
    }

    // Hears the first half second of the source's clip from the given position.
    Heard PlayFrom(Vec3 position) {
        source.GetObject().SetPosition(position);
        source.Play();
        return Listen(0.5);
    }

    // Members are built from top to bottom and destroyed in reverse, so the device goes before the
    // world it was opened on.
    World world;
    AudioSystem& audio = world.Get<AudioSystem>();
    Assets& assets = world.Get<Assets>();
    const AudioClip& voice = assets.GetClip("sounds/voices/kettle");
    Object& ears = world.ActiveScene().CreateObject("Ears");
    AudioSource& source = world.ActiveScene().CreateObject("Source").Add<AudioSource>();
    std::unique_ptr<AudioDevice> device = AudioDevice::OpenLoopback(world);
};

TEST(AudioDevice, ASoundComesFromItsSideOfTheListener) {
    // At yaw 90 the listener faces RIGHT, which puts the world's FORWARD on its left; at yaw 180
    // the two sides change places.
    const struct {
        float yaw;
        Vec3 offset;
        bool isOnTheRight;
    } cases[] = {{0, RIGHT, true}, {0, -RIGHT, false}, {90, FORWARD, false}, {90, -FORWARD, true}, {180, RIGHT, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("yaw {}, x {}, z {}", c.yaw, c.offset.x, c.offset.z));
        Stage stage;
        // Well away from the origin, so a direction that ignored the listener's own position would
        // come out wrong.
        stage.ears.SetPosition({100, 2, -50});
        stage.ears.SetRotation(Euler({0, c.yaw, 0}));
        const Heard heard = stage.PlayFrom(stage.ears.Position() + c.offset * 3.f);
        EXPECT_GT(c.isOnTheRight ? heard.right / heard.left : heard.left / heard.right, 2);
    }
}

// In stereo OpenAL plays what is behind more quietly, which shows whether z was turned round.
TEST(AudioDevice, AheadIsNotBehind) {
    const float ahead = Stage().PlayFrom(FORWARD).Level();
    const float behind = Stage().PlayFrom(-FORWARD).Level();
    EXPECT_GT(ahead, behind * 1.1f);
}

TEST(AudioDevice, ASpatialSoundFadesBetweenItsTwoDistancesAndAFlatOneDoesNot) {
    // Each distance gets its own stage and hears the same first half second, so the ratios below
    // depend on distance alone.
    const auto levelAt = [](float distance) { return Stage().PlayFrom(FORWARD * distance).Level(); };
    const float near = levelAt(1);
    ASSERT_GT(near, 0.01f);
    // 5 is the source's minDistance, up to which nothing is lost.
    EXPECT_NEAR(levelAt(5) / near, 1, 0.01);
    // 15 lies midway between 5 and 25. A straight fade would leave 0.5 there; the expected 0.25 is
    // its square.
    EXPECT_NEAR(levelAt(15) / near, 0.25, 0.01);
    EXPECT_LT(levelAt(26), SILENCE);

    Stage stage;
    stage.source.isSpatial = false;
    // Four times maxDistance and fully to one side, yet a flat source must be as loud as a near
    // one and equal in both ears.
    const Heard flat = stage.PlayFrom(RIGHT * 100.f);
    EXPECT_NEAR(flat.Level() / near, 1, 0.01);
    EXPECT_NEAR(flat.left / flat.right, 1, 0.01);
}

TEST(AudioDevice, APlayingSoundFollowsItsSourceAndStopsWithIt) {
    Stage stage;
    stage.PlayFrom(RIGHT);
    // Moved while the clip is playing, without a new Play.
    stage.source.GetObject().SetPosition(-RIGHT);
    const Heard moved = stage.Listen(0.5);
    EXPECT_GT(moved.left, 2 * moved.right);

    stage.source.Stop();
    // Three frames go by unmeasured, so the stop need not be silent at once.
    stage.Listen(0.05);
    EXPECT_LT(stage.Listen(0.5).peak, SILENCE);
}

TEST(AudioDevice, ThePauseIsSilentSaveForTheUiAndResumesWhereItWas) {
    // The reference is the second half second of the clip without a pause. The paused stage has to
    // match it afterwards, which shows that the clip neither started over nor ran on unheard.
    const float secondHalf = [] {
        Stage unpaused;
        unpaused.PlayFrom(FORWARD);
        return unpaused.Listen(0.5).Level();
    }();

    Stage stage;
    stage.PlayFrom(FORWARD);
    stage.audio.SetPaused(true);
    stage.Listen(0.05);
    // A sound started in the world during the pause has to stay silent as well, unlike the same
    // click played as a UI sound below.
    stage.audio.PlayAt(&stage.assets.GetClip("sounds/ui/click"), FORWARD, 0.05f);
    EXPECT_LT(stage.Listen(3).peak, SILENCE);
    stage.audio.PlayUi("sounds/ui/click");
    EXPECT_GT(stage.Listen(0.5).peak, 0.05f);

    stage.audio.SetPaused(false);
    EXPECT_NEAR(stage.Listen(0.5).Level() / secondHalf, 1, 0.02);
}

TEST(AudioDevice, ALoopGoesOnAndALongFrameCutsNothingShort) {
    Stage stage;
    stage.source.Play();
    stage.world.Step();
    // A single step of 10 s with nothing rendered: the world's time runs ahead of the device's,
    // and the clip must still be heard afterwards.
    stage.world.Step(10);
    EXPECT_GT(stage.Listen(stage.voice.length + 0.1).Level(), 0.01f);
    EXPECT_LT(stage.Listen(0.5).peak, SILENCE);

    stage.source.loop = true;
    stage.source.Play();
    stage.Listen(2 * stage.voice.length);
    // A clip that did not loop would have ended within the two lengths already heard.
    EXPECT_GT(stage.Listen(0.5).Level(), 0.01f);
}

TEST(AudioDevice, ManySoundsAtOnceDoNotClip) {
    Stage stage;
    for (int count = 0; count < 8; ++count) stage.audio.PlayUi("sounds/weapons/shotgun-fire");
    // Float samples can go above full scale, which is 1, so this peak shows that the sum of eight
    // shots is held down.
    EXPECT_LE(stage.Listen(0.5).peak, 1.001f);
}

TEST(AudioDevice, KeepsOnlyClipsThatAreHeldOrPlaying) {
    Stage stage;
    const AudioClip& held = stage.assets.GetClip("sounds/player/death");
    const AudioClip& playing = stage.assets.GetClip("sounds/match/victory");
    {
        // The holder's life is what keeps the folder loaded. The first release happens while it
        // lives, the second after this block has ended it.
        const Trackable holder;
        stage.audio.PreloadFolder("sounds/player", holder);
        stage.audio.ReleaseUnusedClips();
        EXPECT_TRUE(stage.device->IsLoaded(held));
    }
    stage.audio.PlayFlat(&playing);
    stage.audio.ReleaseUnusedClips();
    EXPECT_FALSE(stage.device->IsLoaded(held));
    EXPECT_TRUE(stage.device->IsLoaded(playing));
    // Nothing plays this clip, but it is still set on the stage's source, and that counts as being
    // held.
    EXPECT_TRUE(stage.device->IsLoaded(stage.voice));

    stage.Listen(playing.length + 0.1);
    stage.audio.ReleaseUnusedClips();
    EXPECT_FALSE(stage.device->IsLoaded(playing));
    // A released clip must load again when it is next played.
    stage.audio.PlayFlat(&playing);
    EXPECT_GT(stage.Listen(0.5).Level(), 0.01f);
}

TEST(AudioDevice, AFolderReadAndDecodedSideBySideIsAsIfReadOneByOne) {
    Stage stage;
    // A second Assets on the same folder is the reference, reading each clip by a call of its own.
    Assets oneByOne(stage.assets.Folder());
    const Trackable holder;
    stage.audio.PreloadFolder("sounds/weapons", holder);
    const auto names = stage.assets.List("sounds/weapons", ".ogg");
    ASSERT_GT(names.size(), 1);
    for (const std::string& name : names) {
        const AudioClip& clip = stage.assets.GetClip(name);
        EXPECT_TRUE(stage.device->IsLoaded(clip)) << name;
        EXPECT_EQ(clip.length, oneByOne.GetClip(name).length) << name;
    }
    // One missing name fails the whole call, even beside a good one.
    EXPECT_THROW(stage.assets.GetClips(std::vector<std::string>{names[0], "sounds/weapons/nothing"}), ContentError);
}

TEST(AudioDevice, AnUnreadableClipIsSilentAndReportedOnce) {
    const AudioClip broken{.path = "/nowhere.ogg", .length = 1};
    Stage stage;
    const Log::Recorder log;
    stage.audio.PlayFlat(&broken);
    // The failure must be remembered from the first play, not reported again.
    stage.audio.PlayFlat(&broken);
    EXPECT_LT(stage.Listen(0.2).peak, SILENCE);
    EXPECT_EQ(log.Count("/nowhere.ogg"), 1);
}

TEST(AudioDevice, EverySoundOfTheGameIsHeard) {
    Stage stage;
    for (const char* group : {"ambience", "match", "player", "ui", "voices", "weapons"}) {
        const auto names = stage.assets.List(fmt::format("sounds/{}", group), ".ogg");
        // With an empty list the loop below would pass without testing a single clip.
        EXPECT_FALSE(names.empty()) << group;
        for (const std::string& name : names) {
            stage.source.Stop();
            // Lets the stopped sound die away, so that its tail is not taken for the next clip.
            stage.Listen(0.05);
            stage.source.PlayOneShot(&stage.assets.GetClip(name));
            EXPECT_GT(stage.Listen(0.3).peak, 0.01f) << name;
        }
    }
}

}
}
