/*
 * Draws shadows, particles and lines as quads of four successive vertices. DrawShadows and
 * DrawEffects each clear the one shared vertex list, fill it from the active components and send
 * it off through DrawVertices in a single call. Colours carry their alpha already multiplied in,
 * which lets matter and light share that call.
 */
#include "engine/render/effect_pass.h"

namespace Engine {
namespace {

// A starting size, not a limit: DrawVertices reserves more when a frame needs it.
constexpr std::size_t USUAL_MOST_QUADS = 2048;

// Keeps a shadow out of the floor that it lies on.
constexpr float SHADOW_LIFT = 0.03f;

// Premultiplied; an alpha of 0 then adds light.
Vec4 Ink(Color color, bool isAdditive, Vec3 light = Vec3(1)) {
    const float alpha = Clamp01(color.a);
    // Orange (1, 0.5, 0) at alpha 0.5 becomes (0.5, 0.25, 0) with alpha 0.5, or with alpha 0 when
    // additive.
    return {Vec3(color.r, color.g, color.b) * light * alpha, isAdditive ? 0 : alpha};
}

}

EffectPass::EffectPass(const Assets& assets)
    : _program(assets, "effect"),
      _mesh({{3, offsetof(Vertex, position)},
             {2, offsetof(Vertex, point)},
             {4, offsetof(Vertex, color)},
             {1, offsetof(Vertex, shape)}},
            sizeof(Vertex), GlMesh::Usage::EveryFrame) {
    _vertices.reserve(USUAL_MOST_QUADS * 4);
    _mesh.ReserveQuads(USUAL_MOST_QUADS);
}

void EffectPass::WarmUp() {
    // This blank quad stays in the shared list, which both Draw methods clear before filling.
    _vertices.assign(4, {});
    _mesh.SetVertices(_vertices);
    _program.Use();
    _mesh.DrawNothing();
}

void EffectPass::AddSprite(Vec3 center, Vec3 halfRight, Vec3 halfUp, Vec4 color, EffectShape shape) {
    // The corners go round the edge, as a quad needs. Each also carries its place from -1 to 1
    // within the sprite.
    for (const Vec2 point : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
        _vertices.push_back({center + halfRight * point.x + halfUp * point.y, point, color, static_cast<float>(shape)});
    }
}

void EffectPass::AddParticles(const View& view, const ParticleSystem& system, bool isAdditive) {
    if (system.Particles().empty()) return;
    const Mat4 toWorld = system.GetObject().LocalToWorld();
    const Quat objectRotation = system.GetObject().Rotation();
    for (const ParticleSystem::Particle& particle : system.Particles()) {
        const ParticleEmitter& emitter = system.Emitters()[particle.emitter];
        // DrawEffects visits each system twice, and each visit takes the emitters of one kind.
        if (emitter.isAdditive != isAdditive) continue;
        const float life = Clamp01(particle.age / particle.lifetime);
        // Half the current width: a size of 0.2 with a growth of 3 is doubled at mid-life, so this
        // gives 0.2.
        const float half = particle.size * Lerp(1.0f, emitter.growth, life) / 2;
        // Local particles move and turn with their object, while the others already hold world
        // positions.
        const Vec3 center = emitter.isLocal ? Vec3(toWorld * Vec4(particle.position, 1)) : particle.position;
        const Quat frame = emitter.isLocal ? objectRotation : NO_ROTATION;
        // Half of the way covered in stretch seconds: a speed of 10 with a stretch of 0.1 reaches
        // 0.5 to each side of the centre.
        const Vec3 streak = frame * particle.velocity * (emitter.stretch / 2);
        // Doubling the reach covers the corners, which lie up to 1.42 times as far out as the
        // sides.
        if (!view.SeesSphere(center, 2 * (half + glm::length(streak)))) continue;

        const Vec4 ink =
            Ink(Lerp(emitter.color, emitter.endColor, life), isAdditive, isAdditive ? Vec3(1) : view.LightAt(center));
        // Zero when the particle has no streak or flies straight along the line of sight; it is
        // then drawn as an unstretched sprite.
        const Vec3 across = Normalized(glm::cross(streak, center - view.eye));
        if (across != Vec3(0)) {
            // Points the same way as the visible part of the streak, so adding it lengthens both
            // ends by half a width and a short streak never gets thinner than the particle.
            const Vec3 along = Normalized(glm::cross(center - view.eye, across));
            AddSprite(center, across * half, streak + along * half, ink, emitter.shape);
        } else {
            // Flat particles lie in their own plane and the rest face the camera.
            const Quat plane = emitter.isFlat ? frame * particle.plane : view.rotation;
            const Quat turned = plane * AngleAxis(particle.angle, FORWARD);
            AddSprite(center, turned * RIGHT * half, turned * UP * half, ink, emitter.shape);
        }
    }
}

void EffectPass::AddLine(const View& view, const LineRenderer& line) {
    constexpr float UNSEEN_ALPHA = 0.004f;
    if (std::max(line.startColor.a, line.endColor.a) < UNSEEN_ALPHA) return;
    // Turns the line's width towards the eye, judged from its start. A line without length, or one
    // that points at the eye, gets no width and so does not show.
    const Vec3 half = Normalized(glm::cross(line.end - line.start, line.start - view.eye)) / 2.0f;
    const Vec4 start = Ink(line.startColor, line.isAdditive), end = Ink(line.endColor, line.isAdditive);
    const auto glow = static_cast<float>(EffectShape::Glow);
    // The first coordinate stays 0 at both ends, so the shape varies across the line but not along
    // it.
    _vertices.push_back({line.start - half * line.startWidth, {0, -1}, start, glow});
    _vertices.push_back({line.start + half * line.startWidth, {0, 1}, start, glow});
    _vertices.push_back({line.end + half * line.endWidth, {0, 1}, end, glow});
    _vertices.push_back({line.end - half * line.endWidth, {0, -1}, end, glow});
}

void EffectPass::DrawShadows(const View& view) {
    _vertices.clear();
    ForEachActive<BlobShadow>(view.world, view.layers, [&](const BlobShadow& shadow) {
        // Spread along world axes, the shadow lies level however its object is turned.
        AddSprite(shadow.GetObject().Position() + UP * SHADOW_LIFT, RIGHT * shadow.radius, FORWARD * shadow.radius,
                  {0, 0, 0, Clamp01(shadow.opacity)}, EffectShape::Glow);
    });
    DrawVertices();
}

void EffectPass::DrawEffects(const View& view) {
    _vertices.clear();
    // Light goes over matter, which spares a sort.
    for (const bool isAdditive : {false, true}) {
        ForEachActive<ParticleSystem>(view.world, view.layers,
                                      [&](const ParticleSystem& system) { AddParticles(view, system, isAdditive); });
    }
    ForEachActive<LineRenderer>(view.world, view.layers, [&](const LineRenderer& line) { AddLine(view, line); });
    DrawVertices();
}

void EffectPass::DrawVertices() {
    if (_vertices.empty()) return;
    _mesh.SetVertices(_vertices);
    // The index room must cover the whole batch before it is drawn.
    _mesh.ReserveQuads(_vertices.size() / 4);
    _program.Use();
    _mesh.DrawQuads(0, _vertices.size() / 4);
}

}
