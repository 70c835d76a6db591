#pragma once

#include "engine/audio/audio_source.h"
#include "game/match/nextbots/chase_target.h"
#include "game/match/nextbots/nextbot_voice_budget.h"

namespace Orvandel::Games::NextBots {

// Roars now and then while the player is within the source's range, more often the nearer he is.
class NextbotVoice : public Engine::Component {
public:
    explicit NextbotVoice(Engine::AudioSource& source) : _source(source) {}
    void Construct(NextbotVoiceBudget& budget, ChaseTarget& target);

    // 0 within the source's minimum distance, 1 beyond its maximum.
    float CurrentCloseness() const { return _closeness; }
    bool IsSounding() const;

    void ResetForSpawn(const Engine::AudioClip* clip);

    // Out of turn, and as the nearest voice there can be; but not over its own roar.
    void Roar();
    void Silence();

    void OnUpdate() override;
    void OnDisable() override;

private:
    static constexpr float MIN_PITCH = 0.01f;
    static constexpr float MIN_AUDIBLE_SPAN = 0.01f;

    bool TryRoar();

    Engine::AudioSource& _source;
    NextbotVoiceBudget* _budget = nullptr;
    ChaseTarget* _target = nullptr;
    const Engine::AudioClip* _clip = nullptr;
    float _cooldown = 0;
    double _playingUntil = 0;  // unscaled
    float _closeness = 1;
};

}
