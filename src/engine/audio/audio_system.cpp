/*
 * Keeps a fixed set of sounds, one for each output channel, and decides in each frame how they are
 * heard. Start puts a sound on a channel chosen by FindChannel and gives it a new serial. In the
 * Output phase each sound follows its source, advances in time and is turned into an AudioChannel
 * by Hear; the output, if there is one, then gets them all. Time is counted here and not asked of
 * the device, so a sound also ends without one. Clips are marked as loaded even without an output,
 * so that SetOutput can hand them over later.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "engine/assets/assets.h"

namespace Engine {
namespace {

// A pitch of 0 would never bring a sound to its end, and OpenAL accepts only positive ones.
constexpr float MIN_PITCH = 0.01f;

// Metres. Closer than this a sound has no direction.
constexpr float HEAD_RADIUS = 0.05f;

// Room for every sound of the game, so that a first play does not grow the list.
constexpr std::size_t EXPECTED_CLIP_COUNT = 256;

// Falls quickly at first, like real sound, but reaches silence at the maximum distance.
float DistanceGain(float distance, const SoundSettings& settings) {
    if (distance <= settings.minDistance) return 1;
    if (distance >= settings.maxDistance) return 0;
    // With distances from 2 to 10, a sound at 6 has a nearness of 0.5 and a gain of 0.25. The
    // checks above also keep the divisor from being 0 when both distances are equal.
    const float nearness = (settings.maxDistance - distance) / (settings.maxDistance - settings.minDistance);
    return nearness * nearness;
}

}

AudioSystem::AudioSystem(World& world) : _world(world) {
    _loaded.reserve(EXPECTED_CLIP_COUNT);
}

void AudioSystem::PlayUi(const AudioClip* clip, float volume, float pitch) {
    Start({.clip = clip, .settings = {.volume = volume, .pitch = pitch, .ignoresPause = true}});
}

void AudioSystem::PlayUi(std::string_view clipName, float volume, float pitch) {
    PlayUi(&_world.Get<Assets>().GetClip(clipName), volume, pitch);
}

void AudioSystem::PlayFlat(const AudioClip* clip, float volume, float pitch) {
    Start({.clip = clip, .settings = {.volume = volume, .pitch = pitch}});
}

void AudioSystem::PlayAt(const AudioClip* clip, Vec3 position, float volume, float pitch) {
    Start({.clip = clip, .settings = {.volume = volume, .pitch = pitch, .isSpatial = true}, .position = position});
}

bool AudioSystem::IsPlaying(const AudioClip& clip) const {
    return std::ranges::any_of(_sounds, [&](const Sound& sound) { return sound.IsLive() && sound.clip == &clip; });
}

bool AudioSystem::IsPlaying(const AudioSource& source) const {
    return std::ranges::any_of(_sounds, [&](const Sound& sound) { return sound.IsLive() && sound.source == &source; });
}

void AudioSystem::Start(Sound sound) {
    Sound* channel = sound.clip ? FindChannel() : nullptr;
    // Without a clip, or with a loop on every channel, the sound is dropped.
    if (!channel) return;
    Load(*sound.clip);
    sound.state = Sound::State::Starting;
    // The first serial is 1, so 0 still marks a channel that was never used.
    sound.serial = ++_lastSerial;
    // Later the handle alone could not tell a sound that never had a source from one whose source
    // is gone, and only the latter must stop.
    sound.hasSource = static_cast<bool>(sound.source);
    sound.secondsLeft = sound.clip->length;
    // Needs the state set above: it skips stopped sounds, and only a live one may loop.
    FollowSource(sound);
    *channel = sound;
}

void AudioSystem::Stop(const AudioSource& source) {
    for (Sound& sound : _sounds) {
        // This includes finished sounds, so that their tail is muted too.
        if (sound.source == &source) sound.state = Sound::State::Stopped;
    }
}

void AudioSystem::StopOwnClip(const AudioSource& source) {
    for (Sound& sound : _sounds) {
        if (sound.source == &source && !sound.isOneShot) sound.state = Sound::State::Stopped;
    }
}

// The idle channel that was started longest ago, or else the sound nearest to its end. A loop is never cut.
AudioSystem::Sound* AudioSystem::FindChannel() {
    const auto worth = [](const Sound& sound) {
        // Compared from left to right: loops come last, then the time left decides, then age. An
        // idle sound counts as 0 seconds, so of two idle ones with the serials 4 and 9 the first
        // is taken, even if a live one has only 0.3 seconds left.
        return std::tuple(sound.IsLive() && sound.loops, sound.IsLive() ? sound.secondsLeft : 0, sound.serial);
    };
    Sound& least = *std::ranges::min_element(_sounds, {}, worth);
    return least.IsLive() && least.loops ? nullptr : &least;
}

void AudioSystem::Preload(const AudioClip* clip, const Trackable& holder) {
    if (!clip) return;
    Load(*clip);
    Keep(*clip, holder);
}

void AudioSystem::PreloadFolder(std::string_view folder, const Trackable& holder) {
    Assets& assets = _world.Get<Assets>();
    const std::vector<const AudioClip*> clips = assets.GetClips(assets.List(folder, ".ogg"));
    std::vector<const AudioClip*> fresh;
    for (const AudioClip* clip : clips) {
        // Marking while collecting keeps a clip from being decoded twice.
        if (MarkLoaded(*clip)) fresh.push_back(clip);
    }
    if (_output) _output->LoadAll(fresh);
    for (const AudioClip* clip : clips) Keep(*clip, holder);
}

void AudioSystem::Keep(const AudioClip& clip, const Trackable& holder) {
    // Dead holders are cleared out here, so the list does not grow with every source that ever
    // lived.
    std::erase_if(_holds, [](const Hold& hold) { return !hold.holder.IsAlive(); });
    const Hold hold{&clip, holder.GetLifetime()};
    if (std::ranges::find(_holds, hold) == _holds.end()) _holds.push_back(hold);
}

void AudioSystem::Load(const AudioClip& clip) {
    if (MarkLoaded(clip) && _output) _output->Load(clip);
}

bool AudioSystem::MarkLoaded(const AudioClip& clip) {
    if (std::ranges::find(_loaded, &clip) != _loaded.end()) return false;
    _loaded.push_back(&clip);
    return true;
}

void AudioSystem::ReleaseUnusedClips() {
    // The predicate unloads a clip as it decides; erase_if asks it once for each.
    std::erase_if(_loaded, [this](const AudioClip* clip) {
        const auto keepsClip = [&](const Hold& hold) { return hold.clip == clip && hold.holder.IsAlive(); };
        if (IsPlaying(*clip) || std::ranges::any_of(_holds, keepsClip)) return false;
        if (_output) _output->Unload(*clip);
        return true;
    });
}

void AudioSystem::SetOutput(AudioOutput* output) {
    _output = output;
    if (!_output) return;
    // Comes before the next Present, which needs the clips in place. Sounds that are still live
    // begin again from the start of their clip on the new device.
    for (const AudioClip* clip : _loaded) _output->Load(*clip);
    // A new device must not replay what is over.
    for (Sound& sound : _sounds) {
        if (!sound.IsLive()) sound.state = Sound::State::Stopped;
    }
}

void AudioSystem::OnPhase(FramePhase phase) {
    if (phase != FramePhase::Output) return;
    for (std::size_t index = 0; index < AUDIO_CHANNEL_COUNT; ++index) {
        Sound& sound = _sounds[index];
        FollowSource(sound);
        // The channel still holds the last frame's values here, as Advance needs them; Hear
        // replaces them afterwards.
        Advance(sound, _channels[index]);
        _channels[index] = Hear(sound);
    }
    if (_output) _output->Present(_channels);
}

void AudioSystem::FollowSource(Sound& sound) {
    if (!sound.hasSource || sound.state == Sound::State::Stopped) return;
    const AudioSource* source = sound.source.Get();
    if (!source) {
        sound.state = Sound::State::Stopped;
        return;
    }
    sound.settings = *source;
    sound.position = source->GetObject().Position();
    // Switching the source's loop off lets the current round play to its end.
    sound.loops = source->loop && !sound.isOneShot && sound.IsLive();
}

// `heard` is how the channel has sounded since the last frame.
void AudioSystem::Advance(Sound& sound, const AudioChannel& heard) const {
    if (sound.state == Sound::State::Starting) {
        // The device has not heard of the sound yet, so this frame's time is not taken off.
        sound.state = Sound::State::Playing;
        return;
    }
    if (sound.state != Sound::State::Playing || heard.isPaused) return;

    // At pitch 2, a frame of 0.016 seconds uses up 0.032 seconds of the clip.
    sound.secondsLeft -= _world.GetClock().UnscaledDeltaTime() * heard.pitch;
    if (sound.secondsLeft > 0) return;
    if (sound.loops && sound.clip->length > 0) {
        // Carries the overshoot into the next round: with a length of 2, both -0.5 and -4.5 become
        // 1.5. A clip of length 0 must not get here, as fmod would give NaN.
        sound.secondsLeft = sound.clip->length + std::fmod(sound.secondsLeft, sound.clip->length);
    } else {
        sound.state = Sound::State::Finished;
    }
}

AudioChannel AudioSystem::Hear(const Sound& sound) const {
    AudioChannel channel{.serial = sound.serial, .clip = sound.clip};
    // The gain stays 0 and the serial is unchanged, so the device mutes the source it has instead
    // of attaching a new one.
    if (sound.state == Sound::State::Stopped) return channel;

    // A volume of 0.8 with a scale of 2 is cut to 1, before the distance lowers it.
    channel.gain = Clamp01(sound.settings.volume * sound.volumeScale);
    channel.pitch = std::max(sound.settings.pitch, MIN_PITCH);
    channel.loops = sound.loops;
    channel.isPaused = _isPaused && !sound.settings.ignoresPause;
    if (!sound.settings.isSpatial) return channel;

    Vec3 offset = sound.position;
    if (!_listeners.empty()) {
        const Object& ears = _listeners.back()->GetObject();
        // Turns the offset into the listener's own axes. Without a listener it stays in world
        // axes, from the origin.
        offset = glm::inverse(ears.Rotation()) * (sound.position - ears.Position());
    }
    const float distance = glm::length(offset);
    channel.gain *= DistanceGain(distance, sound.settings);
    // Also avoids dividing by 0 when the sound is exactly at the listener.
    if (distance > HEAD_RADIUS) channel.direction = offset / distance;
    return channel;
}

}
