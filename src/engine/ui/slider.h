#pragma once

#include "engine/ui/button.h"

namespace Engine {

// A value along a horizontal track.
class Slider : public Control, public IDragHandler {
public:
    float minValue = 0, maxValue = 1;
    // `fill` and `handle` are children of `track`, and follow the value; either may be missing.
    UiRect* track = nullptr;
    UiRect* fill = nullptr;
    UiRect* handle = nullptr;

    Event<float> Changed;

    float Value() const;
    float NormalizedValue() const;
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    void SetNormalizedValueWithoutNotify(float share);

    void Refresh(const UiPlacement& placement, float seconds) override;
    void OnPointerDown(const PointerData& pointer) override;
    void OnPotentialDrag(PointerData& pointer) override { pointer.useDragThreshold = false; }
    void OnDrag(const PointerData& pointer) override;

private:
    float _value = 0;
};

}
