#pragma once

#include "game/match/loot/loot_dropper.h"

namespace Orvandel {

// Scenery that behaves like an ammunition station but gives nothing. Its object carries a trigger collider.
class Bullets : public Engine::Component {
public:
    explicit Bullets(Engine::Object& allEffectsObject) : AllEffectsObject(allEffectsObject) {}

    void OnCreate() override;

    float timeRespawn = 20;  // seconds
    Engine::Object& AllEffectsObject;
    Games::Royale::PickupTemplate pickupEffect;
    bool isActive = true;

private:
    Engine::Routine VanishForAWhile();
};

}
