/*
 * Pure arithmetic for the pause between roars and for who may sound, with no state of its own.
 */
#include "game/match/nextbots/nextbot_voice_rules.h"

#include "engine/core/math.h"

namespace Orvandel::Games::NextBots::NextbotVoiceRules {

float Gap(float closeness, float jitterFactor) {
    return Engine::Lerp(NearGapSeconds, FarGapSeconds, closeness) * jitterFactor;
}

int Admit(std::span<const Lease> active, float closeness, const void* song) {
    // A voice with the same song is the rival even when slots are free. Against a rival at 0.5, a
    // candidate at 0.2 wins and one at 0.3 is denied.
    auto rival = std::ranges::find(active, song, &Lease::Song);
    if (rival == active.end()) {
        if (std::ssize(active) < MaxVoices) return Add;
        rival = std::ranges::max_element(active, {}, &Lease::Closeness);
    }
    return IsCloserBy(closeness, rival->Closeness) ? static_cast<int>(rival - active.begin()) : Deny;
}

bool IsCloserBy(float candidate, float current) {
    return candidate < current - PreemptMargin;
}

}
