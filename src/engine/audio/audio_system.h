#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"

namespace Engine {

// Keeps every sound that plays. Sounds run on unscaled time and behave the same with a device and without one.
// Wherever a clip is null, nothing happens.
class AudioSystem : public System, public Trackable {
public:
    explicit AudioSystem(World& world);

    // Flat, and heard through the pause. A name is looked up in the world's Assets.
    void PlayUi(const AudioClip* clip, float volume = 1, float pitch = 1);
    void PlayUi(std::string_view clipName, float volume = 1, float pitch = 1);

    // Flat, and held by the pause.
    void PlayFlat(const AudioClip* clip, float volume = 1, float pitch = 1);

    // Spatial, over the default distances, and held by the pause.
    void PlayAt(const AudioClip* clip, Vec3 position, float volume = 1, float pitch = 1);

    // Holds every sound that does not ignore the pause, also those that start during it.
    void SetPaused(bool isPaused) { _isPaused = isPaused; }
    bool IsPaused() const { return _isPaused; }

    // Whether the clip is playing anywhere, paused or not.
    bool IsPlaying(const AudioClip& clip) const;

    // Decodes now, which otherwise happens at the first play, and keeps the samples while `holder` lives.
    void Preload(const AudioClip* clip, const Trackable& holder);
    // Its sounds are decoded side by side.
    void PreloadFolder(std::string_view folder, const Trackable& holder);

    // Frees the samples of the clips that are neither held nor playing.
    void ReleaseUnusedClips();

    // Null for silence.
    void SetOutput(AudioOutput* output);

    void OnPhase(FramePhase phase) override;

private:
    friend class AudioSource;
    friend class AudioListener;

    struct Sound {
        // A finished sound is left to ring out, since the device's clock is not the frame's; a stopped one is muted.
        enum class State { Starting, Playing, Finished, Stopped };

        const AudioClip* clip = nullptr;
        Handle<AudioSource> source = {};
        bool isOneShot = true;
        float volumeScale = 1;
        SoundSettings settings = {};
        Vec3 position{0};

        State state = State::Stopped;
        std::uint64_t serial = 0;
        bool hasSource = false;
        bool loops = false;
        double secondsLeft = 0;  // of the clip, at pitch 1

        bool IsLive() const { return state == State::Starting || state == State::Playing; }
    };

    struct Hold {
        const AudioClip* clip;
        Lifetime holder;
        bool operator==(const Hold&) const = default;
    };

    void Start(Sound sound);
    void Stop(const AudioSource& source);
    void StopOwnClip(const AudioSource& source);
    bool IsPlaying(const AudioSource& source) const;

    Sound* FindChannel();
    void Load(const AudioClip& clip);
    // False when it was loaded already.
    bool MarkLoaded(const AudioClip& clip);
    void Keep(const AudioClip& clip, const Trackable& holder);
    void Advance(Sound& sound, const AudioChannel& heard) const;
    static void FollowSource(Sound& sound);
    AudioChannel Hear(const Sound& sound) const;

    World& _world;
    AudioOutput* _output = nullptr;
    std::array<Sound, AUDIO_CHANNEL_COUNT> _sounds;
    std::array<AudioChannel, AUDIO_CHANNEL_COUNT> _channels;
    std::vector<AudioListener*> _listeners;
    std::vector<const AudioClip*> _loaded;
    std::vector<Hold> _holds;
    std::uint64_t _lastSerial = 0;
    bool _isPaused = false;
};

}
