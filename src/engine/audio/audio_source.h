#pragma once

#include "engine/assets/audio_clip.h"
#include "engine/audio/sound_settings.h"
#include "engine/scene/component.h"

namespace Engine {

// Plays sounds that follow its object and its settings, which may change while they play. They end when the source
// is disabled or destroyed. Playing a null clip, or playing on a disabled source, does nothing.
class AudioSource : public Component, public SoundSettings {
public:
    // Both concern the source's own clip, not its one-shots.
    bool loop = false;
    bool playOnEnable = false;

    const AudioClip* Clip() const { return _clip; }

    // Also preloads the clip. What is playing goes on.
    void SetClip(const AudioClip* clip);

    // Has a one-shot's clip decoded now, and kept for as long as this source lives.
    void Preload(const AudioClip* clip);

    // Starts the source's clip from its beginning.
    void Play();

    // Sounds on top of whatever is playing.
    void PlayOneShot(const AudioClip* clip, float volumeScale = 1);

    // These two include the one-shots. A paused sound counts as playing.
    void Stop();
    bool IsPlaying() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    bool CanPlay() const;

    const AudioClip* _clip = nullptr;
};

// The ears: spatial sounds are heard from the listener that was enabled last, or from the origin when none is.
class AudioListener : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

}
