/*
 * Turns pointer events on a button into state that is polled. Holding lasts as long as a finger
 * owns the button, while the press and the look pixels wait for a Consume call, which clears them,
 * so they suit a single reader.
 */
#include "game/player/touch/player_button_view.h"

#include <utility>

#include "engine/scene/object.h"

namespace Orvandel::Games::Player::Input {

using Engine::PointerData;
using Engine::Vec2;

bool PlayerButtonView::ConsumePressed() {
    return std::exchange(_isPressed, false);
}

Vec2 PlayerButtonView::ConsumeLookPixels() {
    return std::exchange(_lookPixels, Vec2(0));
}

// Also drops an unread press, which OnPointerUp leaves in place.
void PlayerButtonView::Release() {
    SetOwner(std::nullopt);
    _isPressed = false;
    _lookPixels = Vec2(0);
}

void PlayerButtonView::OnPointerDown(const PointerData& pointer) {
    // A second finger gets no ownership, so its drag and release match no id and do nothing.
    if (IsHeld()) return;
    _isPressed = true;
    SetOwner(pointer.pointerId);
}

void PlayerButtonView::OnDrag(const PointerData& pointer) {
    if (_steersLook && _pointerId == pointer.pointerId) _lookPixels += pointer.delta;
}

void PlayerButtonView::OnPointerUp(const PointerData& pointer) {
    if (_pointerId == pointer.pointerId) SetOwner(std::nullopt);
}

// Ownership changes only here, which keeps the drawn scale in step with IsHeld.
void PlayerButtonView::SetOwner(std::optional<int> pointerId) {
    _pointerId = pointerId;
    GetObject().SetLocalScale(Engine::Vec3(IsHeld() ? PRESSED_SCALE : 1));
}

}
