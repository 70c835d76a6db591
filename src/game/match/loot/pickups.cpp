/*
 * Carries out what happens when a pickup is taken: the receiver gets its ammunition or health, the
 * effect and sound are played, and then dropped loot is destroyed while a station empties and
 * refills.
 */
#include "game/match/loot/pickups.h"

#include "engine/audio/audio_system.h"
#include "engine/tween/tweens.h"

namespace Orvandel::Games::Royale {

using namespace Engine;

namespace {

void DestroyAfter(Object& object, float seconds) {
    object.GetWorld().Get<Tweens>().After(object, seconds, [&object] { object.Destroy(); });
}

}

void LootFeedback::Play(Scene& scene, const PickupTemplate& effectTemplate, const AudioClip* sound, Vec3 position,
                        float effectLifetimeSeconds) {
    if (effectTemplate) {
        scene.Instantiate("Pickup Effect", nullptr, [&](Object& effect) {
            effect.SetPosition(position);
            effectTemplate(effect);
            DestroyAfter(effect, effectLifetimeSeconds);
        });
    }
    scene.GetWorld().Get<AudioSystem>().PlayAt(sound, position);
}

// Has to come before the component is enabled, because OnEnable and OnDisable use the collector
// without a null test.
void PickupComponent::Construct(LootCollector& collector, const LootSettings& settings) {
    _collector = &collector;
    _settings = &settings;
}

void PickupComponent::PlayFeedback() {
    LootFeedback::Play(GetScene(), pickupEffect, pickupSound, Position(), _settings->PickupEffectLifetimeSeconds);
}

void LootPickup::Take(ILootReceiver& receiver) {
    // Marks the loot as taken before anything is given, so a second call gives nothing.
    if (std::exchange(_taken, true)) return;
    if (type == LootKind::Ammo) {
        receiver.AddAmmoToHeldWeapon(ammoAmount);
    } else {
        receiver.Heal(healAmount);
    }
    // Comes before Destroy, as it still reads the object's scene and position.
    PlayFeedback();
    GetObject().Destroy();
}

void LootPickup::OnStart() {
    if (lifetime > 0) DestroyAfter(GetObject(), lifetime);
}

}

namespace Orvandel {

void PickBullets::Take(Games::Royale::ILootReceiver& receiver) {
    // The old value tells whether the station was full; an empty one gives nothing and starts no
    // second refill.
    if (!std::exchange(_isActive, false)) return;
    receiver.AddAmmoToHeldWeapon(pickAmount);
    PlayFeedback();
    // Hides the goods only. The station stays registered, and IsAvailable keeps the collector off
    // it.
    _allEffectsObject.SetActive(false);
    StartRoutine(Refill());
}

Engine::Routine PickBullets::Refill() {
    co_await Engine::Seconds{timeRespawn};
    _allEffectsObject.SetActive(true);
    // The collector checks on each tick, so a player who is still in reach can be served again
    // without stepping away.
    _isActive = true;
}

}
