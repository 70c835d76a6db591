#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/assets/audio_clip.h"
#include "engine/core/math.h"

namespace Engine {

// How many sounds play at once.
inline constexpr std::size_t AUDIO_CHANNEL_COUNT = 32;

// What one channel should sound like in this frame.
struct AudioChannel {
    // Changes whenever a sound starts on the channel; 0 before the first.
    std::uint64_t serial = 0;
    const AudioClip* clip = nullptr;

    // With the distance taken into account; 0 once the sound was stopped.
    float gain = 0;
    float pitch = 1;

    // Towards the sound in the listener's space, of length 1; zero for a flat sound.
    Vec3 direction{0};
    bool loops = false;
    bool isPaused = false;

    bool operator==(const AudioChannel&) const = default;
};

// What the audio system needs of a sound device.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    virtual void Load(const AudioClip& clip) = 0;
    virtual void Unload(const AudioClip& clip) = 0;

    // The same as loading each in turn; a device may decode them side by side.
    virtual void LoadAll(std::span<const AudioClip* const> clips) {
        for (const AudioClip* clip : clips) Load(*clip);
    }

    // A channel whose clip is not loaded stays silent.
    virtual void Present(std::span<const AudioChannel, AUDIO_CHANNEL_COUNT> channels) = 0;
};

}
