#pragma once

#include "engine/scene/component.h"
#include "game/match/core/match_director.h"

namespace Orvandel {

// After a catch, lifts the view out of the player's head and flies it to face the catcher, on real time.
class DeathSequenceManager final : public Engine::Component {
public:
    static constexpr int EXECUTION_ORDER = -100;

    float upOffset = 2;        // metres that the view first rises
    float distanceToBot = 4;   // metres, along the ground
    float botHeight = 1.2f;    // the point looked at, above the bot's feet
    float flyDuration = 1.6f;  // seconds

    void Construct(Games::Match::MatchDirector& director);

    // The flight is over, or there was nothing to fly to.
    bool IsFinished() const { return _isFinished; }

private:
    void OnPhaseChanged();
    Engine::Routine Fly(Engine::Handle<EnemyManager> bot);

    Games::Match::MatchDirector* _director = nullptr;
    bool _isPlayed = false;
    bool _isFinished = false;
};

}
