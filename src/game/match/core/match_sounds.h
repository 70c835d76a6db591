#pragma once

#include "engine/inject/container.h"
#include "game/match/core/match_phase.h"

namespace Engine {
class World;
}

namespace Orvandel::Games::Match {

// Plays the clip of that name from no direction.
void PlayMatchSound(Engine::World& world, std::string_view clip);

// The stings of the match's turns: the start of play, a catch and a victory.
class MatchSounds final : public Engine::IInitializable {
public:
    MatchSounds(IMatchPhaseSource& phase, Engine::World& world) : _phase(phase), _world(world) {}

    void Initialize() override;

private:
    void OnPhaseChanged();

    IMatchPhaseSource& _phase;
    Engine::World& _world;
    Engine::Subscription _phaseChanged;
};

}
