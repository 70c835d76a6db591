#pragma once

#include <optional>

#include "engine/scene/object.h"
#include "game/app/settings/game_graphics_settings.h"

namespace Vantor {

// Hurts the player when he lands from a height.
class DamageManager : public Engine::Component {
public:
    int fallDamage = 0;
    int fallDamageHeightThreshold = 0;  // metres; at 0 every landing hurts

    bool IsHarmful(float fallHeight) const;
    void FallDamagePlayer(float fallHeight);

    // What a boost lifts him by from here on does not count toward the next landing.
    void ExcuseLift();

    void OnStart() override;
    void OnLateUpdate() override;

private:
    std::optional<float> _liftStartHeight;
};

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
