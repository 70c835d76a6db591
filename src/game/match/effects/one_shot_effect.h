#pragma once

#include <string_view>

#include "engine/assets/audio_clip.h"
#include "engine/render/particle_system.h"

namespace Orvandel {

// A burst of particles with its sound, to be played again and again without allocating.
class OneShotEffect : public Engine::Component {
public:
    OneShotEffect(Engine::ParticleSystem& particles, const Engine::AudioClip& sound)
        : _particles(particles), _sound(sound) {}

    void PlayAt(Engine::Vec3 position);

    void OnCreate() override;

private:
    Engine::ParticleSystem& _particles;
    const Engine::AudioClip& _sound;
};

// On a new child of `parent` whose emitters point up. Both are asset names.
OneShotEffect& BuildOneShotEffect(Engine::Object& parent, std::string_view effect, std::string_view sound);

}
