/*
 * Collects the materials once at creation, then sets their glow from a strength that Play puts at
 * 1 and OnUpdate brings back to 0.
 */
#include "game/match/effects/hit_flash.h"

#include "engine/render/visuals.h"

namespace Orvandel {

using namespace Engine;

void HitFlash::OnCreate() {
    for (auto* quad : GetObject().GetAllInChildren<QuadRenderer>()) _materials.push_back(&quad->material);
    for (auto* mesh : GetObject().GetAllInChildren<MeshRenderer>()) _materials.push_back(&mesh->material);
}

void HitFlash::OnUpdate() {
    // The step is a share of the whole fade: a frame of 0.035 s takes off 0.25.
    if (_strength > 0) Show(MoveTowards(_strength, 0, GetClock().DeltaTime() / FADE_SECONDS));
}

void HitFlash::Show(float strength) {
    _strength = strength;
    for (Material* material : _materials) material->glow = Lerp(Color{0, 0, 0}, _color, strength);
}

}
