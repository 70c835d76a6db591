#pragma once

#include "engine/scene/component.h"

namespace Engine {
class Text;
}

namespace Vantor {

class HealthManager;

// Shows the player's health on the progress bar of its own object, and as a number.
class HealthBar : public Engine::Component {
public:
    Engine::Text* healthcoutner = nullptr;

    void OnStart() override;

private:
    void Refresh();

    Engine::Handle<HealthManager> _healthManager;
};

// Plays its animator's "DamageAnimation" whenever the player is hurt.
class PlayerDamageScreenGFX : public Engine::Component {
public:
    void OnStart() override;
};

namespace UI::Health_Bar::Billboard_Health_Bar {

// Keeps a widget in the world parallel to the screen.
class BillBoard : public Engine::Component {
public:
    // After the camera has moved.
    static constexpr int EXECUTION_ORDER = 1000;

    void OnLateUpdate() override;
};

}

}
