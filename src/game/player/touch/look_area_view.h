#pragma once

#include <utility>

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace Orvandel::Games::Player::Input {

// Adds up the drags of every finger that lands on it, in screen pixels.
class LookAreaView : public Engine::Component, public Engine::IDragHandler {
public:
    Engine::Vec2 ConsumePixels() { return std::exchange(_pixels, Engine::Vec2(0)); }

    void OnPotentialDrag(Engine::PointerData& pointer) override { pointer.useDragThreshold = false; }
    void OnDrag(const Engine::PointerData& pointer) override { _pixels += pointer.delta; }

private:
    Engine::Vec2 _pixels{0};
};

}
