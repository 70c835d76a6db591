/*
 * Builds one reusable object for an effect, which PlayAt moves to the wanted point before it
 * starts the particles and the sound there.
 */
#include "game/match/effects/one_shot_effect.h"

#include "engine/assets/assets.h"
#include "engine/audio/audio_system.h"

namespace Orvandel {

using namespace Engine;

void OneShotEffect::PlayAt(Vec3 position) {
    GetObject().SetPosition(position);
    _particles.Play();
    GetWorld().Get<AudioSystem>().PlayAt(&_sound, position);
}

void OneShotEffect::OnCreate() {
    // Asked for at creation, ahead of the first PlayAt.
    GetWorld().Get<AudioSystem>().Preload(&_sound, *this);
}

OneShotEffect& BuildOneShotEffect(Object& parent, std::string_view effect, std::string_view sound) {
    Assets& assets = parent.GetWorld().Get<Assets>();
    Object& object = parent.CreateChild(std::string(effect));
    object.SetRotation(Euler(-90, 0, 0));
    // The particle system is added first, because the component below keeps a reference to it.
    auto& particles = object.Add<ParticleSystem>(ReadEmitters(assets.LoadContent(effect)));
    return object.Add<OneShotEffect>(particles, assets.GetClip(sound));
}

}
