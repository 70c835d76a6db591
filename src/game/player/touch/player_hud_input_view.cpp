/*
 * Merges the stick, the look area and the buttons into one polled device, joining button flags
 * with OR and adding up look pixels. The Consume calls empty the parts they read, so a second call
 * before new input returns nothing. Hiding the controls releases them all.
 */
#include "game/player/touch/player_hud_input_view.h"

#include "engine/scene/object.h"

namespace Orvandel::Games::Player::Input {

PlayerHudInputView::PlayerHudInputView(Engine::Canvas& canvas, MoveStickView& moveStick, LookAreaView& lookArea,
                                       std::vector<PlayerButtonView*> buttons,
                                       std::vector<Engine::Object*> combatButtons)
    : _canvas(canvas),
      _moveStick(moveStick),
      _lookArea(lookArea),
      _buttons(std::move(buttons)),
      _combatButtons(std::move(combatButtons)) {
    // The loops below dereference each entry without a check, so null ones are removed here.
    std::erase(_buttons, nullptr);
    std::erase(_combatButtons, nullptr);
}

PlayerButtons PlayerHudInputView::Held() const {
    PlayerButtons held = PlayerButtons::None;
    for (const PlayerButtonView* button : _buttons) {
        if (button->IsHeld()) held |= button->Button();
    }
    return held;
}

PlayerButtons PlayerHudInputView::ConsumePressed() {
    PlayerButtons pressed = PlayerButtons::None;
    // Asks every button without stopping early, since each keeps its own unread press.
    for (PlayerButtonView* button : _buttons) {
        if (button->ConsumePressed()) pressed |= button->Button();
    }
    return pressed;
}

Engine::Vec2 PlayerHudInputView::ConsumeLookPixels() {
    Engine::Vec2 pixels = _lookArea.ConsumePixels();
    for (PlayerButtonView* button : _buttons) pixels += button->ConsumeLookPixels();
    return pixels;
}

void PlayerHudInputView::ReleaseAll() {
    _moveStick.Release();
    // Called only to empty the area; the result is dropped.
    _lookArea.ConsumePixels();
    for (PlayerButtonView* button : _buttons) button->Release();
}

void PlayerHudInputView::SetVisible(bool visible) {
    _canvas.SetEnabled(visible);
    // Without this, a finger that is down when the canvas goes away could leave its button held or
    // the stick pushed.
    if (!visible) ReleaseAll();
}

// Needs no release of its own, as PlayerButtonView does that in OnDisable.
void PlayerHudInputView::SetCombatButtonsVisible(bool visible) {
    for (Engine::Object* button : _combatButtons) button->SetActive(visible);
}

}
