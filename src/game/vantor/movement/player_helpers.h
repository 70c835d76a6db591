#pragma once

#include "engine/scene/object.h"
#include "game/app/settings/game_graphics_settings.h"

namespace Vantor {

// Eases a point toward the top of the capsule, for the package's own look to follow.
class SetCameraReferencePosition : public Engine::Component {
public:
    Engine::Handle<Engine::Object> cameraReference;

    void OnUpdate() override;
};

class PlayerRespawn : public Engine::Component {
public:
    Engine::Handle<Engine::Object> respawnPosition;

    void RespawnPlayer();
};

class SetTargetFrameRate : public Engine::Component {
public:
    void Construct(Orvandel::GameGraphicsSettings* graphics) { _graphics = graphics; }
    void OnStart() override {
        if (_graphics) _graphics->ApplyFrameRateCap();
    }

private:
    Orvandel::GameGraphicsSettings* _graphics = nullptr;
};

}
