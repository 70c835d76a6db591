#pragma once

#include "engine/physics/physics.h"

namespace Vantor {

class IDamageable;

// Finds what the centre of the screen points at: what a shot would hit.
class CameraRayCast : public Engine::Component {
public:
    float rayRange = 0;
    Engine::LayerMask raycastIgnoredLayers = ~Engine::DEFAULT_RAYCAST_LAYERS;

    bool damageableDetected = false;
    Engine::Handle<IDamageable> damageable;
    Engine::RaycastHit hit;
    bool hasHit = false;

    void OnUpdate() override;
};

}
