/*
 * Slides content by an offset that drags, inertia and the wheel share, and lets a scrollbar show
 * and set it. The handlers only record input; Refresh advances the offset once a frame, clamps it
 * and places the content. The first pointer to begin a drag owns it until it ends, and inertia and
 * wheel wait meanwhile.
 */
#include "engine/ui/scroll_view.h"

namespace Engine {
namespace {

// Rates are per second, in exp(-rate * seconds).
constexpr float FRICTION_RATE = 2.5f;
constexpr float VELOCITY_FOLLOW_RATE = 25;
constexpr float WHEEL_EASE_RATE = 22;
constexpr float REST_SPEED = 10;  // units a second
constexpr float MIN_THUMB_SHARE = 0.08f;

// The pointer's movement toward the end of the content.
float Forward(Axis axis, Vec2 movement) {
    // With y pointing up, an upward drag reveals what lies below, and a leftward one what lies to
    // the right.
    return axis == Axis::Vertical ? movement.y : -movement.x;
}

float LengthAlong(Axis axis, Vec2 size) {
    return axis == Axis::Vertical ? size.y : size.x;
}

}

void ScrollView::SetOffset(float offset) {
    _offset = offset;
    _velocity = _wheelLeft = 0;
}

float ScrollView::ViewLength() const {
    return LengthAlong(axis, GetRect().Size());
}

float ScrollView::MaxOffset() const {
    return content ? std::max(0.0f, LengthAlong(axis, content->Size()) - ViewLength()) : 0;
}

void ScrollView::Refresh(const UiPlacement&, float seconds) {
    if (!content) return;
    // Must come before MaxOffset, which reads the content's size.
    content->Fit();

    if (!_dragPointer) {
        // The exponential makes the easing independent of the frame rate: with 60 units left, a
        // frame of 1/60 s moves about 18.
        const float wheelStep = _wheelLeft * (1 - std::exp(-WHEEL_EASE_RATE * seconds));
        _wheelLeft -= wheelStep;
        _offset += wheelStep + _velocity * seconds;
        _velocity = std::abs(_velocity) < REST_SPEED ? 0 : _velocity * std::exp(-FRICTION_RATE * seconds);
    } else if (seconds > 0) {
        // Follows the pointer's recent speed, so a finger that rests before it lifts leaves little
        // inertia. Without elapsed time the division is skipped and the movement is kept for the
        // next frame.
        _velocity = Lerp(_dragged / seconds, _velocity, std::exp(-VELOCITY_FOLLOW_RATE * seconds));
        _dragged = 0;
    }

    const float clamped = std::clamp(_offset, 0.0f, MaxOffset());
    // Reaching an end also stops inertia and drops the remaining wheel movement.
    if (clamped != _offset) SetOffset(clamped);
    content->anchoredPosition = axis == Axis::Vertical ? Vec2(0, _offset) : Vec2(-_offset, 0);
}

void ScrollView::OnPotentialDrag(PointerData&) {
    // A touch stops a gliding list at once, even if no drag follows.
    if (!_dragPointer) SetOffset(_offset);
}

void ScrollView::OnBeginDrag(const PointerData& pointer) {
    if (!_dragPointer) _dragPointer = pointer.pointerId;
}

void ScrollView::OnDrag(const PointerData& pointer) {
    if (_dragPointer != pointer.pointerId) return;
    const float step = Forward(axis, pointer.delta) / GetRect().Placement().PixelsPerUnit();
    // A view scaled to nothing has 0 pixels a unit, and the division gives no usable step.
    if (!std::isfinite(step)) return;
    _offset += step;
    _dragged += step;
}

void ScrollView::OnEndDrag(const PointerData& pointer) {
    if (_dragPointer != pointer.pointerId) return;
    _dragPointer.reset();
    _dragged = 0;
}

void ScrollView::OnScroll(float notches) {
    _velocity = 0;
    _wheelLeft -= notches * scrollSensitivity;
}

void ScrollView::OnDisable() {
    _dragPointer.reset();
    _velocity = _wheelLeft = _dragged = 0;
}

float Scrollbar::ThumbShare() const {
    const float length = view->ViewLength();
    // A view of 400 units on content of 1000 has a MaxOffset of 600 and a share of 0.4.
    return length > 0 ? std::max(MIN_THUMB_SHARE, length / (length + view->MaxOffset())) : 1;
}

float Scrollbar::ShareAt(Vec2 pixel) const {
    const Rect track = GetRect().ScreenBounds();
    const Vec2 share = (pixel - track.Min()) / glm::max(track.Size(), 1.0f);
    return view->axis == Axis::Vertical ? 1 - share.y : share.x;
}

float Scrollbar::ThumbStart() const {
    return view->MaxOffset() > 0 ? Clamp01(view->Offset() / view->MaxOffset()) * (1 - ThumbShare()) : 0;
}

void Scrollbar::Refresh(const UiPlacement&, float) {
    if (!view || !thumb) return;
    const int dimension = view->axis == Axis::Vertical ? 1 : 0;
    // Anchors count from the bottom: a start of 0.15 and a share of 0.4 give 0.45 to 0.85.
    thumb->anchorMin[dimension] = view->axis == Axis::Vertical ? 1 - ThumbStart() - ThumbShare() : ThumbStart();
    thumb->anchorMax[dimension] = thumb->anchorMin[dimension] + ThumbShare();
}

void Scrollbar::Affect(UiPlacement& placement) const {
    if (view && view->MaxOffset() >= 1) return;
    placement.alpha = 0;
    placement.takesPointer = false;
}

void Scrollbar::OnPotentialDrag(PointerData& pointer) {
    pointer.useDragThreshold = false;
    _grip = ShareAt(pointer.position) - ThumbStart();
    // A press beside the thumb takes it by its middle, so it jumps to the pointer; a press on it
    // does not move it.
    if (_grip < 0 || _grip > ThumbShare()) _grip = ThumbShare() / 2;
    OnDrag(pointer);
}

void Scrollbar::OnDrag(const PointerData& pointer) {
    const float travel = 1 - ThumbShare();
    // The inverse of ThumbStart: the thumb can travel only over the part of the track that it does
    // not cover.
    if (travel > 0) view->SetOffset(Clamp01((ShareAt(pointer.position) - _grip) / travel) * view->MaxOffset());
}

}
