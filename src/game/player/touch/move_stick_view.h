#pragma once

#include "engine/ui/pointer.h"
#include "engine/ui/ui_component.h"

namespace Orvandel::Games::Player::Input {

// A stick that jumps under the first finger to land in its object's rectangle.
class MoveStickView : public Engine::UiComponent, public Engine::IPressHandler, public Engine::IDragHandler {
public:
    static constexpr float RADIUS = 150;  // canvas units of knob travel
    static constexpr float DEAD_ZONE = 0.1f;
    static constexpr float FULL_SPEED_AT = 0.8f;
    static constexpr float EDGE_MARGIN = RADIUS * 0.6f;

    // The base is a child of the zone and rests where it is now; the knob is centred on the base.
    MoveStickView(Engine::UiRect& base, Engine::UiRect& knob)
        : _base(base), _knob(knob), _restPosition(base.anchoredPosition) {}

    Engine::Vec2 Value() const { return _value; }
    void Release();

    void OnPotentialDrag(Engine::PointerData& pointer) override { pointer.useDragThreshold = false; }
    void OnPointerDown(const Engine::PointerData& pointer) override;
    void OnDrag(const Engine::PointerData& pointer) override;
    void OnPointerUp(const Engine::PointerData& pointer) override;
    void OnDisable() override { Release(); }

private:
    void Apply(Engine::Vec2 center, Engine::Vec2 finger);

    Engine::UiRect& _base;
    Engine::UiRect& _knob;
    Engine::Vec2 _restPosition;
    Engine::Vec2 _center{0};
    std::optional<int> _pointerId;
    Engine::Vec2 _value{0};
};

}
