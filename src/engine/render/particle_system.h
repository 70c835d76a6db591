#pragma once

#include <span>
#include <vector>

#include "engine/assets/content.h"
#include "engine/render/active_list.h"

namespace Engine {

// Matches assets/shaders/effect.frag.
enum class EffectShape { Square, Glow, Disc, Star, Ring };

// One kind of particle. A Vec2 is the range that each particle draws its value from. Its keys in YAML are the names of
// its fields: docs/models.md.
struct ParticleEmitter {
    EffectShape shape = EffectShape::Glow;
    int burst = 0;   // particles at each Play
    float rate = 0;  // particles a second from Play until Stop
    Vec2 lifetime{0.5f};
    Vec2 speed{0};
    float spread = 180;  // degrees from the object's z axis: 0 is a jet, 180 every way
    Vec3 offset{0};      // where they are born, in the object's space...
    float radius = 0;    // ...give or take this much
    Vec2 size{0.1f};     // metres across
    float growth = 1;    // the size at death, as a factor
    Color color;
    Color endColor{1, 1, 1, 0};
    float gravity = 0;       // m/s²; negative rises
    float drag = 0;          // 1/s
    float stretch = 0;       // seconds of its own travel that it is drawn out by: a spark
    float spin = 0;          // degrees a second at the most, either way
    bool isAdditive = true;  // light; otherwise matter, lit by the map
    bool isLocal = false;    // moves with the object: a muzzle flash
    bool isFlat = false;     // lies in the object's xy plane instead of facing the camera: a bullet hole
};

// From a list of emitters.
std::vector<ParticleEmitter> ReadEmitters(const ContentNode& list);

// An effect, on scaled time. It never touches the game's random source. Switching it off clears it.
class ParticleSystem : public Listed<ParticleSystem> {
public:
    struct Particle {
        std::size_t emitter = 0;
        Vec3 position{0};
        Vec3 velocity{0};
        Quat plane = NO_ROTATION;
        float age = 0;
        float lifetime = 0;
        float size = 0;
        float angle = 0;
        float spin = 0;
    };

    explicit ParticleSystem(std::vector<ParticleEmitter> emitters);

    // Bursts from where the object is now. Earlier particles live on, so one system serves every hit.
    void Play();

    // Ends the steady emission.
    void Stop() { _isEmitting = false; }
    bool IsPlaying() const { return _isEmitting || !_particles.empty(); }

    std::span<const ParticleEmitter> Emitters() const { return _emitters; }
    std::span<const Particle> Particles() const { return _particles; }

    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    bool playsOnEnable = false;

private:
    void Emit(std::size_t emitter);
    Vec3 RandomDirection(float spread);

    std::vector<ParticleEmitter> _emitters;
    std::vector<float> _owed;
    std::vector<Particle> _particles;
    Random _random;
    bool _isEmitting = false;
};

}
