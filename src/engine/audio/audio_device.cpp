/*
 * Plays the channels of the AudioSystem through OpenAL, one source for each channel. Open and
 * OpenLoopback make a context and hand it to Connect, which returns a device only if the context
 * works. The device then registers itself with the system, which calls Load and Unload for clips
 * and Present with the state of the channels. Each voice remembers the channel it was last given,
 * and Update turns the differences into OpenAL calls.
 */
#include "engine/audio/audio_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <optional>
#include <thread>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/core/side_by_side.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

namespace Engine {

// Owns the OpenAL device and context. It must outlive the sources and buffers made in it: the
// destructor of AudioDevice deletes those in its body, before its members go.
struct AudioDevice::Context {
    // Takes the device, which may be null.
    Context(ALCdevice* opened, std::vector<ALCint> attributes) : device(opened) {
        // Without the limiter, a shot on top of two voices would clip.
        attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0});
        if (device) context = alcCreateContext(device, attributes.data());
    }

    ~Context() {
        if (context) {
            // A context should not be current while it is destroyed, and the device can only be
            // closed once its contexts are gone.
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device) alcCloseDevice(device);
    }

    ALCdevice* const device;
    ALCcontext* context = nullptr;
};

std::unique_ptr<AudioDevice> AudioDevice::Open(World& world) {
    return Connect(world, std::make_unique<Context>(alcOpenDevice(nullptr), std::vector<ALCint>()));
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback(World& world) {
    const std::vector<ALCint> format = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                        ALC_FLOAT_SOFT,           ALC_FREQUENCY,   LOOPBACK_RATE};
    return Connect(world, std::make_unique<Context>(alcLoopbackOpenDeviceSOFT(nullptr), format));
}

std::unique_ptr<AudioDevice> AudioDevice::Connect(World& world, std::unique_ptr<Context> context) {
    // On failure the unique_ptr closes whatever was opened. The current context belongs to the
    // whole process, hence one device at a time.
    if (!context->context || !alcMakeContextCurrent(context->context)) {
        Log::Warning("No sound device: the game will be silent");
        return nullptr;
    }
    return std::unique_ptr<AudioDevice>(new AudioDevice(world, std::move(context)));
}

AudioDevice::AudioDevice(World& world, std::unique_ptr<Context> context)
    : _context(std::move(context)), _system(world.Get<AudioSystem>()) {
    // Channels come with their distance and the listener's pose already applied; OpenAL only pans.
    alDistanceModel(AL_NONE);
    for (Voice& voice : _voices) {
        alGenSources(1, &voice.id);
        alSourcei(voice.id, AL_SOURCE_RELATIVE, AL_TRUE);
    }
    // Must come last: the system answers at once with a Load for each clip it knows, which needs
    // the current context.
    _system->SetOutput(this);
}

AudioDevice::~AudioDevice() {
    if (_system) _system->SetOutput(nullptr);
    // Sources go before buffers, since a buffer cannot be deleted while a source has it.
    for (const Voice& voice : _voices) alDeleteSources(1, &voice.id);
    for (const auto& [clip, buffer] : _buffers) alDeleteBuffers(1, &buffer);
}

void AudioDevice::Render(std::span<float> samples) {
    // OpenAL counts in frames of two samples: 882 floats are 441 frames, or 10 ms.
    alcRenderSamplesSOFT(_context->device, samples.data(), static_cast<ALCsizei>(samples.size() / 2));
}

// Mono samples, or none for a file that is not a mono Ogg Vorbis sound. Safe on any thread.
struct AudioDevice::Decoded {
    explicit Decoded(const std::string& path) {
        int channelCount = 0;
        short* decoded = nullptr;
        // Returns a negative count when it fails, and samples then stays null. The memory comes
        // from malloc, hence std::free.
        frames = stb_vorbis_decode_filename(path.c_str(), &channelCount, &rate, &decoded);
        samples.reset(decoded);
        // OpenAL would play a stereo clip without any direction.
        if (channelCount != 1) frames = 0;
    }

    int frames = 0;
    int rate = 0;
    std::unique_ptr<short, decltype(&std::free)> samples{nullptr, std::free};
};

void AudioDevice::Load(const AudioClip& clip) {
    Buffer(clip, Decoded(clip.path));
}

void AudioDevice::LoadAll(std::span<const AudioClip* const> clips) {
    std::vector<std::optional<Decoded>> decoded(clips.size());
    // Each task writes only its own slot, so no lock is needed. The OpenAL calls and the changes
    // to _buffers wait for the loop below, on the calling thread.
    DoSideBySide(clips.size(), [&](std::size_t index) { decoded[index].emplace(clips[index]->path); });
    for (std::size_t index = 0; index < clips.size(); ++index) Buffer(*clips[index], *decoded[index]);
}

void AudioDevice::Buffer(const AudioClip& clip, const Decoded& decoded) {
    if (decoded.frames <= 0) {
        Log::Error("{}: not a mono Ogg Vorbis sound", clip.path);
        return;
    }
    // The key is the clip's address. The clip must not have a buffer yet, or the id of the old one
    // would be lost; AudioSystem::MarkLoaded sees to that.
    ALuint& buffer = _buffers[&clip];
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_MONO16, decoded.samples.get(), static_cast<ALsizei>(decoded.frames * sizeof(short)),
                 decoded.rate);
}

void AudioDevice::Unload(const AudioClip& clip) {
    const auto loaded = _buffers.find(&clip);
    if (loaded == _buffers.end()) return;
    // OpenAL refuses to delete a buffer that a source still has.
    for (Voice& voice : _voices) {
        if (voice.buffer == loaded->second) Attach(voice, AL_NONE);
    }
    alDeleteBuffers(1, &loaded->second);
    _buffers.erase(loaded);
}

void AudioDevice::Present(std::span<const AudioChannel, AUDIO_CHANNEL_COUNT> channels) {
    for (std::size_t index = 0; index < AUDIO_CHANNEL_COUNT; ++index) {
        if (channels[index] != _voices[index].channel) Update(_voices[index], channels[index]);
    }
}

void AudioDevice::Attach(Voice& voice, unsigned buffer) {
    // A source that plays or is paused refuses another buffer. Rewinding also puts it in
    // AL_INITIAL, from which Update starts it.
    alSourceRewind(voice.id);
    alSourcei(voice.id, AL_BUFFER, static_cast<ALint>(buffer));
    voice.buffer = buffer;
}

// A stopped sound arrives as a gain of 0, which OpenAL fades to; stopping its source would click.
void AudioDevice::Update(Voice& voice, const AudioChannel& channel) {
    // The serial, not the clip, tells a new sound: the same clip may start twice in a row on one
    // channel.
    if (channel.serial != voice.channel.serial) {
        const auto loaded = _buffers.find(channel.clip);
        Attach(voice, loaded == _buffers.end() ? AL_NONE : loaded->second);
    }
    voice.channel = channel;
    // The channel is recorded first, so a clip without a buffer is not looked at again until its
    // channel changes.
    if (voice.buffer == AL_NONE) return;

    alSourcef(voice.id, AL_GAIN, channel.gain);
    alSourcef(voice.id, AL_PITCH, channel.pitch);
    alSourcei(voice.id, AL_LOOPING, channel.loops);
    // OpenAL is right-handed: its listener looks down -z.
    alSource3f(voice.id, AL_POSITION, channel.direction.x, channel.direction.y, -channel.direction.z);

    ALint state = AL_STOPPED;
    alGetSourcei(voice.id, AL_SOURCE_STATE, &state);
    if (channel.isPaused) {
        alSourcePause(voice.id);
    } else if (state == AL_INITIAL || state == AL_PAUSED) {
        alSourcePlay(voice.id);
    }
}

}
