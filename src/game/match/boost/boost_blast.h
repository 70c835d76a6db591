#pragma once

#include <vector>

#include "engine/render/particle_system.h"
#include "game/data/catalog/boost_base.h"

namespace Orvandel {

// Launches the player upward, out of a burst of particles.
class BoostBlast final : public BoostBase {
public:
    // Without emitters there is no burst.
    BoostBlast(const BoostSettings& settings, std::vector<Engine::ParticleEmitter> particleBoost)
        : BoostBase(settings), _particleBoost(std::move(particleBoost)) {}

    void ApplyBoost(Engine::Object& player) const override;
    void RemoveBoost() const override {}

private:
    std::vector<Engine::ParticleEmitter> _particleBoost;
};

}
