#pragma once

#include "engine/scene/object.h"

namespace Vantor {

class CameraLook;

// Marks an object with a collider as something that the aim assist may lock onto.
class AimAssistTarget : public Engine::Component {
public:
    Engine::Handle<Engine::Object> target;  // the point to aim at
};

// Looks for a marked target near the line of sight, and writes a pull toward it into CameraLook.
class AimAssist : public Engine::Component {
public:
    static constexpr float MAX_TARGET_DISTANCE = 99;
    static constexpr float PITCH_DIVISOR = 5;
    static constexpr float YAW_FACTOR = 15;

    float radius = 0;  // of the search sphere
    CameraLook* cameraLook = nullptr;
    float xAngle = 0;  // positive: the target is to the right
    float yAngle = 0;  // positive: the target is above
    float strength = 0;
    bool assistRequested = false;

    void OnStart() override;
    void OnFixedUpdate() override;
    void OnUpdate() override;

private:
    Engine::Handle<Engine::Object> _target;  // null while none is detected
};

}
