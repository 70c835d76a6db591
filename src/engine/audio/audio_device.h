#pragma once

#include <array>
#include <map>
#include <memory>

#include "engine/audio/audio_output.h"
#include "engine/core/handle.h"

namespace Engine {

class AudioSystem;
class World;

// Makes a world's sounds heard through OpenAL for as long as it lives; the world's frame drives it. One at a time.
class AudioDevice final : public AudioOutput {
public:
    static constexpr int LOOPBACK_RATE = 44100;

    // Null when the machine has no sound device: one line is logged and the game is silent.
    static std::unique_ptr<AudioDevice> Open(World& world);

    // A device without speakers, whose time moves only in `Render`.
    static std::unique_ptr<AudioDevice> OpenLoopback(World& world);

    ~AudioDevice() override;

    // Loopback only: mixes the next samples, left and right in turn.
    void Render(std::span<float> samples);

    bool IsLoaded(const AudioClip& clip) const { return _buffers.contains(&clip); }

    void Load(const AudioClip& clip) override;
    void LoadAll(std::span<const AudioClip* const> clips) override;
    void Unload(const AudioClip& clip) override;
    void Present(std::span<const AudioChannel, AUDIO_CHANNEL_COUNT> channels) override;

private:
    struct Context;

    // An OpenAL source, and what it was last told.
    struct Voice {
        unsigned id = 0;
        unsigned buffer = 0;
        AudioChannel channel;
    };

    struct Decoded;

    AudioDevice(World& world, std::unique_ptr<Context> context);
    void Buffer(const AudioClip& clip, const Decoded& decoded);
    static std::unique_ptr<AudioDevice> Connect(World& world, std::unique_ptr<Context> context);
    static void Attach(Voice& voice, unsigned buffer);
    void Update(Voice& voice, const AudioChannel& channel);

    std::unique_ptr<Context> _context;
    Handle<AudioSystem> _system;
    std::array<Voice, AUDIO_CHANNEL_COUNT> _voices;
    std::map<const AudioClip*, unsigned> _buffers;
};

}
