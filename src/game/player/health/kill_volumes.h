#pragma once

#include "engine/scene/component.h"

namespace Orvandel {

// Catches the player, invulnerable or not, when he enters the trigger collider of its object.
class Trigger : public Engine::Component {
public:
    void OnCreate() override;
};

// The same, around and under a map.
class BorderMap : public Trigger {};

}
