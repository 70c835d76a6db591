#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "game/match/nextbots/nextbot_voice_rules.h"

namespace Engine {
struct AudioClip;
class Clock;
}

namespace Orvandel::Games::NextBots {

class NextbotVoice;

// Lets only a few bots roar at once, the nearest first, so that the player can tell who is where.
class NextbotVoiceBudget final {
public:
    explicit NextbotVoiceBudget(const Engine::Clock& clock);

    // `until` is the unscaled time at which the roar ends. May silence another voice.
    bool TryAcquire(NextbotVoice& voice, const Engine::AudioClip* clip, float closeness, double until);
    void Release(const NextbotVoice& voice);

private:
    struct Entry {
        Engine::Handle<NextbotVoice> Voice;
        const Engine::AudioClip* Clip;
        double Until;
    };

    void Prune(const NextbotVoice& asking);

    const Engine::Clock& _clock;
    std::vector<Entry> _entries;
    std::vector<NextbotVoiceRules::Lease> _leases;
};

}
