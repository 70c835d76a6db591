/*
 * Preloads the player's clips at the start and ties jump, slide, landing, damage and death sounds
 * to the events of components on the same object. Footsteps have no event here: they come through
 * FootstepSFXTrigger, which finds the manager by the player's tag.
 */
#include "game/vantor/sound/sfx_manager.h"

#include "game/vantor/health/health_manager.h"
#include "game/vantor/movement/air_modules.h"
#include "game/vantor/movement/collisions.h"
#include "game/vantor/movement/ground_modules.h"
#include "game/vantor/tags.h"

namespace Vantor {

using namespace Engine;

namespace {
constexpr float SILENT_FALL_HEIGHT = 1;
}

void SFXManager::OnStart() {
    const PlayerSFX& sfx = playerSFX;
    for (const ClipList* clips :
         {&sfx.walkSFX, &sfx.runSFX, &sfx.jumpSFX, &sfx.landSFX, &sfx.slideSFX, &sfx.deathSFX, &sfx.damagedSFX}) {
        for (const AudioClip* clip : *clips) audioSource->Preload(clip);
    }

    const Object& player = GetObject();
    // Passing *this as the owner ends the subscription with this component, so the captured
    // pointer is not called after its death.
    player.Require<Jumping>().OnJump.Listen(*this, [this] { PlayJumpSFX(); });
    player.Require<Sliding>().OnSlide.Listen(*this, [this] { PlaySlideSFX(); });
    player.Require<Collisions>().onFall.Listen(*this, [this](float height) { PlayLandSFX(height); });
    HealthManager& health = player.Require<HealthManager>();
    health.OnDamage.Listen(*this, [this] { PlayDamagedSFX(); });
    health.OnDeath.Listen(*this, [this] { PlayDeathSFX(); });
}

void SFXManager::PlayLandSFX(float distance) {
    // A fall of exactly 1 is still silent.
    if (distance > SILENT_FALL_HEIGHT) PlayRandom(playerSFX.landSFX);
}

void SFXManager::PlayRandom(const ClipList& clips) {
    // The upper bound has to be exclusive: three clips give Range(0, 3), an index from 0 to 2.
    if (!clips.empty()) audioSource->PlayOneShot(clips[GetRandom().Range(0, static_cast<int>(clips.size()))]);
}

void FootstepSFXTrigger::OnCreate() {
    // Throws if no object carries the tag, so the player must be in the scene by now.
    _sfxManager = RequireTagged<SFXManager>(GetScene(), Tags::PLAYER);
}

}
