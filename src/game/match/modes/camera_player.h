#pragma once

#include "engine/scene/object.h"

namespace Orvandel {

// Starts the camera's rig unturned; from then on the player's look aims it.
class CameraPlayer : public Engine::Component {
public:
    void OnStart() override { GetObject().SetRotation(Engine::NO_ROTATION); }
};

}
