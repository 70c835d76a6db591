/*
 * A trail's colour is kept in a copy that each change writes back to both ends of the line, while
 * an impact is one reused object, moved to each hit before its effects play.
 */
#include "game/vantor/items/shot_effects.h"

#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/render/particle_system.h"
#include "engine/render/visuals.h"

namespace Vantor {

using namespace Engine;

void TrailFaide::OnCreate() {
    _lineRenderer = &GetObject().Require<LineRenderer>();
    _color = _lineRenderer->startColor;
    SetAlpha(0);
}

void TrailFaide::SetAlpha(int value) {
    _color.a = static_cast<float>(value);
    Paint();
}

void TrailFaide::OnUpdate() {
    // At a speed of 45, a frame of 0.01 s takes 45% of the alpha: 1 becomes 0.55.
    _color.a = Lerp(_color.a, 0.0f, GetClock().DeltaTime() * _speed);
    Paint();
}

void TrailFaide::Paint() {
    _lineRenderer->startColor = _lineRenderer->endColor = _color;
}

void HitImpact::OnStart() {
    for (const Effect& effect : {onSurface, onBody}) GetObject().Require<AudioSource>().Preload(effect.sound);
}

void HitImpact::Play(Vec3 point, Vec3 normal, bool isBody) {
    GetObject().SetPosition(point);
    // The up hint must not be parallel to the normal, so floors and ceilings use FORWARD.
    GetObject().SetRotation(LookRotation(normal, std::abs(normal.y) > 0.9f ? FORWARD : UP));
    const Effect& effect = isBody ? onBody : onSurface;
    if (effect.particles) effect.particles->Play();
    GetObject().Require<AudioSource>().PlayOneShot(effect.sound);
}

}
