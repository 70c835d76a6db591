/*
 * Stores the value as given and clamps it on reading, so it survives a later change of range.
 * Presses and drags go through SetValue, which alone raises Changed, and Refresh moves the fill
 * and handle.
 */
#include "engine/ui/slider.h"

namespace Engine {

float Slider::Value() const {
    // If the range is upside down, minValue wins.
    return std::max(minValue, std::min(_value, maxValue));
}

float Slider::NormalizedValue() const {
    return maxValue > minValue ? (Value() - minValue) / (maxValue - minValue) : 0;
}

void Slider::SetValue(float value) {
    const float before = Value();
    SetValueWithoutNotify(value);
    // Compares clamped values: going from 5 to 7 in a range of 0 to 1 raises nothing.
    if (Value() != before) Changed.Raise(Value());
}

void Slider::SetValueWithoutNotify(float value) {
    _value = value;
}

void Slider::SetNormalizedValueWithoutNotify(float share) {
    _value = Lerp(minValue, maxValue, share);
}

void Slider::Refresh(const UiPlacement& placement, float seconds) {
    Control::Refresh(placement, seconds);
    if (fill) fill->Stretch({0, 0}, {NormalizedValue(), 1});
    if (handle) handle->anchorMin.x = handle->anchorMax.x = NormalizedValue();
}

void Slider::OnPointerDown(const PointerData& pointer) {
    Control::OnPointerDown(pointer);
    OnDrag(pointer);
}

void Slider::OnDrag(const PointerData& pointer) {
    const UiPlacement placement = (track ? *track : GetRect()).Placement();
    const auto point = placement.ToLocal(pointer.position);
    if (!point || !IsInteractable() || placement.local.Size().x <= 0) return;
    // On a track 200 wide, a point 50 from its left edge gives 2.5 in a range of 0 to 10.
    SetValue(Lerp(minValue, maxValue, Clamp01((point->x - placement.local.Min().x) / placement.local.Size().x)));
}

}
