#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace Orvandel {

// Lights up the quads and models of its object and of that object's descendants for a moment.
class HitFlash : public Engine::Component {
public:
    explicit HitFlash(Engine::Color color) : _color(color) {}

    void Play() { Show(1); }

    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override { Show(0); }

private:
    static constexpr float FADE_SECONDS = 0.14f;

    void Show(float strength);

    Engine::Color _color;
    std::vector<Engine::Material*> _materials;
    float _strength = 0;
};

}
