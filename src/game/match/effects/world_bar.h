#pragma once

#include "engine/render/visuals.h"

namespace Orvandel {

// A health bar that hangs in the world, parallel to the screen.
class WorldBar : public Engine::Component {
public:
    explicit WorldBar(Engine::QuadRenderer& fill) : _fill(fill), _width(fill.size.x) {}

    void Show(int health, int maxHealth);
    float FillAmount() const { return _fill.size.x / _width; }

private:
    Engine::QuadRenderer& _fill;
    float _width;
};

// A full bar on a new child of `parent`; lengths are in metres.
WorldBar& BuildWorldBar(Engine::Object& parent, Engine::Vec3 position, Engine::Vec2 size, Engine::Color color);

}
