#pragma once

#include "engine/scene/component.h"

namespace Vantor {

class PlayerController;

// What the player's legs are doing, for the weapons' animations.
class PlayerState : public Engine::Component {
public:
    bool idle = false;
    bool walking = false;
    bool running = false;
    bool slopeSliding = false;
    bool sliding = false;
    bool climbing = false;
    bool crouching = false;
    bool inAir = false;

    void OnCreate() override;
    void OnUpdate() override;

private:
    PlayerController* _playerController = nullptr;
};

}
