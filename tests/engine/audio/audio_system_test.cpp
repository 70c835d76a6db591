/*
 * Checks which sounds count as playing when no audio device is opened, so that only the world's
 * steps and the clips' lengths decide. The clips have a length but no path. Tests start sounds
 * through the source or the audio system, move time on with RunFor and then ask IsPlaying.
 */
#include "engine/audio/audio_system.h"

#include <gtest/gtest.h>

#include "support/run_for.h"

namespace Engine {
namespace {

using Testing::RunFor;

class SilentAudio : public testing::Test {
protected:
    AudioSource& AddSource() {
        auto& added = world.ActiveScene().CreateObject("Source").Add<AudioSource>();
        world.Step();
        return added;
    }

    const AudioClip second{.length = 1};
    const AudioClip minute{.length = 60};
    World world;
    AudioSystem& audio = world.Get<AudioSystem>();
    // AddSource uses the world, so this member has to be declared after it.
    AudioSource& source = AddSource();
};

TEST_F(SilentAudio, ASoundLastsItsLengthOverItsPitchWhateverTheTimeScale) {
    // Stops scaled time; the sounds must still run out in real time.
    world.GetClock().SetTimeScale(0);
    for (const float pitch : {0.5f, 1.f, 2.f}) {
        SCOPED_TRACE(pitch);
        source.pitch = pitch;
        source.PlayOneShot(&second);
        // At pitch 0.5 the clip of 1 s lasts 2 s: still playing at 1.95, over by 2.05.
        RunFor(world, 1 / pitch - 0.05);
        EXPECT_TRUE(source.IsPlaying());
        RunFor(world, 0.1);
        EXPECT_FALSE(source.IsPlaying());
    }
}

TEST_F(SilentAudio, OnlyTheSourcesOwnClipLoopsAndRestarts) {
    // Equal to second in every value, so the checks below also show that clips are told apart by
    // identity.
    const AudioClip shot{.length = 1};
    source.loop = true;
    source.SetClip(&second);
    source.PlayOneShot(&shot);
    source.Play();
    EXPECT_TRUE(audio.IsPlaying(shot));
    // Long enough for the shot to be over while the source's own clip is in its fourth round.
    RunFor(world, 3.5);
    EXPECT_TRUE(audio.IsPlaying(second));
    EXPECT_FALSE(audio.IsPlaying(shot));

    source.SetClip(&minute);
    source.Play();
    EXPECT_FALSE(audio.IsPlaying(second));
}

TEST_F(SilentAudio, SoundsEndWithTheirSource) {
    source.SetClip(&minute);
    source.playOnEnable = true;
    source.PlayOneShot(&second);
    source.GetObject().SetActive(false);
    // On an object that is switched off, neither kind of play may start anything.
    source.Play();
    source.PlayOneShot(&second);
    EXPECT_FALSE(source.IsPlaying());

    source.GetObject().SetActive(true);
    // playOnEnable has started the source's own clip again, without a call to Play.
    EXPECT_TRUE(audio.IsPlaying(minute));
    world.BuildScene("Next", [](Scene&) {});
    world.Step();
    EXPECT_FALSE(audio.IsPlaying(minute));
}

TEST_F(SilentAudio, ThePauseHoldsAllButUiSounds) {
    const AudioClip click{.length = 1};
    source.PlayOneShot(&second);
    RunFor(world, 0.5);
    audio.SetPaused(true);
    audio.PlayUi(&click);
    RunFor(world, 5);
    EXPECT_FALSE(audio.IsPlaying(click));

    audio.SetPaused(false);
    // Half a second was used before the pause: 0.9 s is within the clip's length, and the 1.1 s
    // reached below is past it. The 5 s of the pause must not count.
    RunFor(world, 0.4);
    EXPECT_TRUE(source.IsPlaying());
    RunFor(world, 0.2);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(SilentAudio, WithEveryChannelBusyTheSoundNearestItsEndGivesWay) {
    const AudioClip ambience{.length = 0.1f};
    const AudioClip latest{.length = 2};
    source.loop = true;
    source.SetClip(&ambience);
    source.Play();
    audio.PlayFlat(&minute);
    // Twice as many sounds as channels, so some must give way. These end within 1 s, before minute
    // and latest; ambience is shorter still but loops, and has to be spared.
    for (std::size_t count = 0; count < 2 * AUDIO_CHANNEL_COUNT; ++count) audio.PlayFlat(&second);
    audio.PlayFlat(&latest);
    for (const AudioClip* clip : {&ambience, &minute, &latest}) EXPECT_TRUE(audio.IsPlaying(*clip)) << clip->length;
}

}
}
