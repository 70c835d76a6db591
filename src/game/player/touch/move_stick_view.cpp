/*
 * Follows one finger from press to release and turns its place in the zone into a movement value.
 * While _pointerId is set, other fingers are ignored; Release clears it and puts the stick back at
 * rest.
 */
#include "game/player/touch/move_stick_view.h"

#include "game/player/touch/floating_stick.h"

namespace Orvandel::Games::Player::Input {

using Engine::PointerData;
using Engine::Vec2;

void MoveStickView::Release() {
    _pointerId.reset();
    _value = Vec2(0);
    _base.anchoredPosition = _restPosition;
    _knob.anchoredPosition = Vec2(0);
}

void MoveStickView::OnPointerDown(const PointerData& pointer) {
    const auto finger = GetRect().ScreenToLocal(pointer.position);
    if (_pointerId || !finger) return;
    _pointerId = pointer.pointerId;
    // The centre starts under the finger, so the value is 0 unless the clamp moves the centre. A
    // touch 30 from the left edge gets its centre at 90, an offset of -60, and already pushes
    // left.
    Apply(*finger, *finger);
}

void MoveStickView::OnDrag(const PointerData& pointer) {
    const auto finger = GetRect().ScreenToLocal(pointer.position);
    if (_pointerId == pointer.pointerId && finger)
        Apply(FloatingStick::FollowCenter(_center, *finger, RADIUS), *finger);
}

void MoveStickView::OnPointerUp(const PointerData& pointer) {
    if (_pointerId == pointer.pointerId) Release();
}

void MoveStickView::Apply(Vec2 center, Vec2 finger) {
    // Clamped first, because the value and the knob are both measured from the stored centre.
    _center = FloatingStick::ClampCenter(center, GetRect().LocalRect(), EDGE_MARGIN);
    _value = FloatingStick::Value(finger - _center, RADIUS, DEAD_ZONE, FULL_SPEED_AT);
    _base.SetLocalPosition(_center);
    _knob.anchoredPosition = FloatingStick::KnobOffset(finger - _center, RADIUS);
}

}
