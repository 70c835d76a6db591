/*
 * Hides the goods when the player enters the trigger and shows them again after timeRespawn
 * seconds; isActive makes entries in between count for nothing.
 */
#include "game/match/loot/bullets.h"

#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "game/app/scene_names.h"

namespace Orvandel {

using namespace Engine;

void Bullets::OnCreate() {
    GetObject().Require<Collider>().TriggerEntered.Listen(*this, [this](Collider& other) {
        // Only an entry is heard, so a player who is still inside when the goods return has to
        // step out and in again.
        if (isActive && other.GetObject().Tag() == Tags::PLAYER) StartRoutine(VanishForAWhile());
    });
}

Routine Bullets::VanishForAWhile() {
    if (pickupEffect) {
        GetScene().Instantiate("Pickup Effect", nullptr, [this](Object& effect) {
            effect.SetPosition(GetObject().Position());
            effect.SetRotation(GetObject().Rotation());
            pickupEffect(effect);
        });
    }
    AllEffectsObject.SetActive(false);
    isActive = false;

    co_await Seconds{timeRespawn};
    AllEffectsObject.SetActive(true);
    isActive = true;
}

}
