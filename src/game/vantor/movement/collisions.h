#pragma once

#include "engine/core/event.h"
#include "engine/physics/physics.h"

namespace Vantor {

class PlayerController;

// Carries the height of the fall, in metres.
using FallEvent = Engine::Event<float>;

// Senses the ground, the wall ahead, the head room and landings. A hit that found nothing is all zero.
class Collisions : public Engine::Component {
public:
    Engine::LayerMask groundLayer = Engine::DEFAULT_RAYCAST_LAYERS;
    Engine::LayerMask ignoredLayers = ~Engine::DEFAULT_RAYCAST_LAYERS;

    bool isGrounded = false;
    bool frontCollision = false;
    float slopeAngle = 0;   // under the capsule
    float slopeAngle1 = 0;  // under its centre
    float aboveDistance = 0;
    Engine::Vec3 slopeNormal{0};
    Engine::RaycastHit frontHit, aboveHit, downHit, downLineHit, groundHit;

    // Both only for a landing below the point at which the descent began.
    Engine::Event<> OnLand;
    FallEvent onFall;

    void OnStart() override;
    void OnUpdate() override;

private:
    void DetectLanding();

    PlayerController* _playerController = nullptr;
    float _lastYPos = 0;
    float _initialHeight = 0;
    bool _landed = false;
    bool _fallingStarted = false;
};

}
