/*
 * Offers the touch controls through IPlayerHudInput, so a reader polls one object and does not
 * deal with the parts.
 */
#pragma once

#include "engine/ui/canvas.h"
#include "game/player/input/player_input_devices.h"
#include "game/player/touch/look_area_view.h"
#include "game/player/touch/move_stick_view.h"
#include "game/player/touch/player_button_view.h"

namespace Orvandel::Games::Player::Input {

// The touch controls as one input device. All its parts lie under its canvas.
class PlayerHudInputView : public Engine::Component, public IPlayerHudInput {
public:
    // Null entries in either list are allowed and dropped.
    PlayerHudInputView(Engine::Canvas& canvas, MoveStickView& moveStick, LookAreaView& lookArea,
                       std::vector<PlayerButtonView*> buttons, std::vector<Engine::Object*> combatButtons);

    // Reading this or Held changes nothing, unlike the Consume calls.
    Engine::Vec2 Move() const override { return _moveStick.Value(); }
    PlayerButtons Held() const override;
    PlayerButtons ConsumePressed() override;
    Engine::Vec2 ConsumeLookPixels() override;
    void ReleaseAll() override;

    void SetVisible(bool visible);
    void SetCombatButtonsVisible(bool visible);

private:
    // The view owns none of its parts; they have to outlive it.
    Engine::Canvas& _canvas;
    MoveStickView& _moveStick;
    LookAreaView& _lookArea;
    std::vector<PlayerButtonView*> _buttons;
    // Plain objects, since only their active state is switched here.
    std::vector<Engine::Object*> _combatButtons;
};

}
