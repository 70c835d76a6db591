#pragma once

#include "engine/scene/object.h"

namespace Engine {
class Preferences;
}

namespace Vantor {

class InputManager;

// The package's own mouse look. The game keeps it disabled, as the holder of the aim sensitivity and of the pull.
class CameraLook : public Engine::Component {
public:
    InputManager* inputManager = nullptr;
    float sensitivity = 0;
    float sensitivityMultiplier = 0;  // 0 until a weapon first aims
    Engine::Vec2 rot{0};
    Engine::Vec2 additionalRot{0};  // x: degrees of pitch a frame; y: a yaw rate, turned by a fixed step a frame
    bool canRotateCamera = false;

    void Construct(Engine::Preferences* preferences) { _preferences = preferences; }
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

private:
    Engine::Preferences* _preferences = nullptr;
    Engine::Handle<Engine::Object> _playerTransform;
    Engine::Handle<Engine::Object> _cameraPositionReference;
    float _xRotation = 0;
};

// Eases the camera's field of view toward the aim's target plus the boost's widening.
class FieldOfView : public Engine::Component {
public:
    float targetFOV = 0;
    float initialFOV = 0;
    float additionalFOV = 0;

    void OnStart() override;
    void OnUpdate() override;
};

}
