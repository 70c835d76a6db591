#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"
#include "game/player/input/player_input_frame.h"

namespace Orvandel::Games::Player::Input {

// An action button, held by one finger at a time. A press is kept until it is read, however short the tap.
class PlayerButtonView : public Engine::Component, public Engine::IPressHandler, public Engine::IDragHandler {
public:
    static constexpr float PRESSED_SCALE = 0.9f;

    // With `steersLook`, dragging the finger that holds it turns the view.
    PlayerButtonView(PlayerButtons button, bool steersLook) : _button(button), _steersLook(steersLook) {}

    PlayerButtons Button() const { return _button; }
    bool IsHeld() const { return _pointerId.has_value(); }
    bool ConsumePressed();
    Engine::Vec2 ConsumeLookPixels();
    void Release();

    void OnPointerDown(const Engine::PointerData& pointer) override;
    void OnDrag(const Engine::PointerData& pointer) override;
    void OnPointerUp(const Engine::PointerData& pointer) override;
    void OnDisable() override { Release(); }

private:
    void SetOwner(std::optional<int> pointerId);

    PlayerButtons _button;
    bool _steersLook;
    bool _isPressed = false;
    Engine::Vec2 _lookPixels{0};
    std::optional<int> _pointerId;
};

}
