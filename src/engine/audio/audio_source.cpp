/*
 * Passes the requests of a component on to its world's AudioSystem, which holds the sounds
 * themselves; listeners only enter and leave its list.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_system.h"

namespace Engine {

void AudioSource::SetClip(const AudioClip* clip) {
    _clip = clip;
    Preload(clip);
}

void AudioSource::Preload(const AudioClip* clip) {
    GetWorld().Get<AudioSystem>().Preload(clip, *this);
}

void AudioSource::Play() {
    if (!_clip || !CanPlay()) return;
    AudioSystem& audio = GetWorld().Get<AudioSystem>();
    // Must come before Start, or it would stop the new sound too. One-shots play on.
    audio.StopOwnClip(*this);
    audio.Start({.clip = _clip, .source = this, .isOneShot = false});
}

void AudioSource::PlayOneShot(const AudioClip* clip, float volumeScale) {
    if (!CanPlay()) return;
    // Start ignores a null clip.
    GetWorld().Get<AudioSystem>().Start({.clip = clip, .source = this, .volumeScale = volumeScale});
}

void AudioSource::Stop() {
    GetWorld().Get<AudioSystem>().Stop(*this);
}

bool AudioSource::IsPlaying() const {
    return GetWorld().Get<AudioSystem>().IsPlaying(*this);
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

// Not IsActiveAndEnabled: a neighbour that wakes earlier may already want a sound.
bool AudioSource::CanPlay() const {
    // Looks at the component's own switch and its object, so Play works before OnEnable has run.
    return IsEnabled() && GetObject().IsActive();
}

void AudioListener::OnEnable() {
    // The last entry is the one that hears.
    GetWorld().Get<AudioSystem>()._listeners.push_back(this);
}

void AudioListener::OnDisable() {
    std::erase(GetWorld().Get<AudioSystem>()._listeners, this);
}

}
