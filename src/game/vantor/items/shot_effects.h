#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Engine {
class LineRenderer;
class ParticleSystem;
struct AudioClip;
}

namespace Vantor {

// Fades the line of a bullet's trail.
class TrailFaide : public Engine::Component {
public:
    // Before the guns, so that a new trail is seen whole for a frame, however long frames are.
    static constexpr int EXECUTION_ORDER = -1;

    void SetAlpha(int value);

    void OnCreate() override;
    void OnUpdate() override;

private:
    void Paint();

    Engine::Color _color;
    float _speed = 45;
    Engine::LineRenderer* _lineRenderer = nullptr;
};

// What is seen and heard where a weapon strikes. It needs an audio source beside it.
class HitImpact : public Engine::Component {
public:
    struct Effect {
        Engine::ParticleSystem* particles = nullptr;
        const Engine::AudioClip* sound = nullptr;
    };

    Effect onSurface;
    Effect onBody;  // on what takes damage: it moves on, so it gets no hole

    void Play(Engine::Vec3 point, Engine::Vec3 normal, bool isBody);

    void OnStart() override;
};

}
