/*
 * Reads emitters from YAML and runs the particles they give off. `Play` fires the bursts and
 * switches the steady emission on; `OnLateUpdate` then emits what the rate owes, ages and moves
 * the particles, and removes the dead. Both create particles through `Emit`, which draws their
 * values from the system's own random source. The emitters share one list, oldest first, with its
 * room reserved by the constructor.
 */
#include "engine/render/particle_system.h"

namespace Engine {
namespace {

// Room is kept for this many bursts at once; beyond it the oldest particle gives way.
constexpr std::size_t OVERLAPPING_BURSTS = 16;

// One number, or [least, most].
void ReadRange(const ContentNode& node, Vec2& range, float min) {
    if (!node) return;
    // A single number fills both ends, so every draw from the range gives that number.
    range = node.IsList() ? node.AsVec2() : Vec2(node.Float());
    if (range.x < min || range.y < range.x) node.Fail("expected a rising range of positive numbers");
}

}

std::vector<ParticleEmitter> ReadEmitters(const ContentNode& list) {
    std::vector<ParticleEmitter> emitters;
    for (const ContentNode& node : list.Items()) {
        ParticleEmitter& emitter = emitters.emplace_back();
        if (const ContentNode shape = node["shape"]) {
            emitter.shape = shape.AsEnum<EffectShape>({"square", "glow", "disc", "star", "ring"});
        }
        node.Read("burst", emitter.burst, 0, 500);
        node.Read("rate", emitter.rate, 0, 500);
        ReadRange(node["lifetime"], emitter.lifetime, 0.001f);
        ReadRange(node["speed"], emitter.speed, 0);
        ReadRange(node["size"], emitter.size, 0);
        node.Read("spread", emitter.spread, 0, 180);
        node.Read("offset", emitter.offset);
        node.Read("radius", emitter.radius, 0, 100);
        node.Read("growth", emitter.growth, 0, 100);
        node.Read("color", emitter.color);
        // Has to stand between the two reads: without an `endColor` key the particle fades out in
        // its own colour.
        emitter.endColor = emitter.color.WithAlpha(0);
        node.Read("endColor", emitter.endColor);
        node.Read("gravity", emitter.gravity);
        node.Read("drag", emitter.drag, 0, 1000);
        node.Read("stretch", emitter.stretch, 0, 10);
        node.Read("spin", emitter.spin);
        node.Read("isAdditive", emitter.isAdditive);
        node.Read("isLocal", emitter.isLocal);
        node.Read("isFlat", emitter.isFlat);
    }
    list.RejectUnreadKeys();
    return emitters;
}

ParticleSystem::ParticleSystem(std::vector<ParticleEmitter> emitters)
    : _emitters(std::move(emitters)), _owed(_emitters.size()) {
    std::size_t room = 1;
    for (const ParticleEmitter& emitter : _emitters) {
        // A burst of 10 with a rate of 20 and at most 0.5 s of life asks for 10 * 16 + 11 = 171
        // places.
        room += emitter.burst * OVERLAPPING_BURSTS + static_cast<std::size_t>(emitter.rate * emitter.lifetime.y + 1);
    }
    _particles.reserve(room);
}

void ParticleSystem::OnEnable() {
    Listed::OnEnable();
    // Has to come before `Play`, whose bursts already draw from it.
    _random = Random(GetWorld().Get<ActiveList<ParticleSystem>>().members.size());
    if (playsOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    Listed::OnDisable();
    Stop();
    _particles.clear();
}

void ParticleSystem::Play() {
    if (!GetObject().IsActive()) return;
    for (std::size_t index = 0; index < _emitters.size(); ++index) {
        for (int count = 0; count < _emitters[index].burst; ++count) Emit(index);
        // One emitter with a rate is enough, and a later one without must not switch the emission
        // off again.
        _isEmitting |= _emitters[index].rate > 0;
    }
}

Vec3 ParticleSystem::RandomDirection(float spread) {
    // Even steps in the cosine spread the directions evenly over the cap, where even steps in the
    // angle would crowd them round z. A spread of 90 gives 0 to 1, the half ball ahead.
    const float ahead = Lerp(std::cos(spread * DEG_TO_RAD), 1.0f, _random.Value());
    const float aside = std::sqrt(std::max(1 - ahead * ahead, 0.0f));
    const float around = 2 * PI * _random.Value();
    return {aside * std::cos(around), aside * std::sin(around), ahead};
}

void ParticleSystem::Emit(std::size_t index) {
    const ParticleEmitter& emitter = _emitters[index];
    const auto draw = [this](Vec2 range) { return Lerp(range.x, range.y, _random.Value()); };
    Particle particle{.emitter = index};
    // Each draw is a statement of its own, which fixes their order. C++ leaves the order of two
    // calls within one expression open, so the same seed could then give other particles.
    particle.position = RandomDirection(180);
    particle.position = emitter.offset + particle.position * draw({0, emitter.radius});
    particle.velocity = RandomDirection(emitter.spread);
    particle.velocity *= draw(emitter.speed);
    particle.lifetime = draw(emitter.lifetime);
    particle.size = draw(emitter.size);
    particle.angle = draw({0, 360});
    particle.spin = draw({-emitter.spin, emitter.spin});
    // Moved to world space once, at birth, so the object can go on without it. The velocity is
    // turned but not scaled.
    if (!emitter.isLocal) {
        particle.plane = GetObject().Rotation();
        particle.position = GetObject().TransformPoint(particle.position);
        particle.velocity = particle.plane * particle.velocity;
    }
    // Marks it as not yet seen.
    particle.age = -1;
    // Keeps the list within its reserved room. The front particle is the oldest, whichever emitter
    // it came from.
    if (_particles.size() == _particles.capacity()) _particles.erase(_particles.begin());
    _particles.push_back(particle);
}

void ParticleSystem::OnLateUpdate() {
    const float deltaTime = GetClock().DeltaTime();
    for (std::size_t index = 0; _isEmitting && index < _emitters.size(); ++index) {
        // The fraction is carried over: at a rate of 50 and frames of 0.03 s, the first frame owes
        // 1.5 and emits one, the next owes 2 and emits two.
        for (_owed[index] += _emitters[index].rate * deltaTime; _owed[index] >= 1; --_owed[index]) Emit(index);
    }
    for (Particle& particle : _particles) {
        // A flash shorter than a slow frame is still seen once.
        if (particle.age < 0) {
            particle.age = 0;
            continue;
        }
        const ParticleEmitter& emitter = _emitters[particle.emitter];
        particle.age += deltaTime;
        particle.velocity.y -= emitter.gravity * deltaTime;
        // Dividing can only slow the particle. A factor of 1 - drag * deltaTime would turn
        // negative on a long frame and throw it backwards.
        particle.velocity /= 1 + emitter.drag * deltaTime;
        particle.position += particle.velocity * deltaTime;
        particle.angle += particle.spin * deltaTime;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

}
