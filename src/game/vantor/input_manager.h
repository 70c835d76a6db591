/*
 * Turns calls for pressed and released inputs into events and flags that the player's components
 * share. Code that reacts to the moment of a press listens to the event, as the reload does; code
 * that depends on the input being held polls the flag, as `Gun::Fire` does.
 */
#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Vantor {

// The package's input hub. An edge raises its event first, so listeners still see the old flag.
class InputManager : public Engine::Component {
public:
    Engine::Event<> onJumpInputDown, onJumpInputUp;
    bool jump = false;
    Engine::Event<> onCrouchInputDown, onCrouchInputUp;
    bool crouch = false;
    Engine::Event<> onInteractInputDown, onInteractInputUp;
    bool interact = false;
    Engine::Event<> onFireInputDown, onFireInputUp;
    bool fire = false;
    Engine::Event<> onADSInputDown, onADSInputUp;
    bool aim = false;
    // Has no flag beside it: the toggle is a moment, not a state that can be held.
    Engine::Event<> toggleInventoryUI;
    Engine::Event<> onReloadInputDown, onReloadInputUp;
    bool reload = false;
    Engine::Vec2 moveInput{0};    // x strafes, y goes forward
    Engine::Vec2 cameraInput{0};  // x is the vertical look, y the horizontal one
    Engine::Event<> onSwitchWepon;

    void JumpInputDown() { Edge(onJumpInputDown, jump, true); }
    void JumpInputUp() { Edge(onJumpInputUp, jump, false); }
    void CrouchInputDown() { Edge(onCrouchInputDown, crouch, true); }
    void CrouchInputUp() { Edge(onCrouchInputUp, crouch, false); }
    void InteractInputDown() { Edge(onInteractInputDown, interact, true); }
    void InteracInputUp() { Edge(onInteractInputUp, interact, false); }
    void FireInputDown() { Edge(onFireInputDown, fire, true); }
    void FireInputUp() { Edge(onFireInputUp, fire, false); }
    void ADSInputDown() { Edge(onADSInputDown, aim, true); }
    void ADSInputUp() { Edge(onADSInputUp, aim, false); }
    void ReloadInputDown() { Edge(onReloadInputDown, reload, true); }
    void ReloadInputUp() { Edge(onReloadInputUp, reload, false); }
    void ToggleInventoryUI() { toggleInventoryUI.Raise(); }
    void SwitchWeapon() { onSwitchWepon.Raise(); }

private:
    // The old flag is not checked, so two calls for a press in a row raise the event twice. A
    // listener that needs the new state must take it from which event it hears, not from the flag.
    static void Edge(const Engine::Event<>& event, bool& flag, bool isDown) {
        event.Raise();
        flag = isDown;
    }
};

}
