/*
 * Keeps one entry for each voice that was let in, until its roar ends or it is released. Stale
 * entries are pruned at the next request, not by a timer.
 */
#include "game/match/nextbots/nextbot_voice_budget.h"

#include "engine/core/clock.h"
#include "game/match/nextbots/nextbot_voice.h"

namespace Orvandel::Games::NextBots {

NextbotVoiceBudget::NextbotVoiceBudget(const Engine::Clock& clock) : _clock(clock) {
    _entries.reserve(NextbotVoiceRules::MaxVoices);
    _leases.reserve(NextbotVoiceRules::MaxVoices);
}

bool NextbotVoiceBudget::TryAcquire(NextbotVoice& voice, const Engine::AudioClip* clip, float closeness, double until) {
    Prune(voice);
    _leases.clear();
    // The leases follow the order of the entries, so the verdict can index `_entries`.
    for (const Entry& entry : _entries) _leases.push_back({entry.Voice->CurrentCloseness(), entry.Clip});

    const int verdict = NextbotVoiceRules::Admit(_leases, closeness, clip);
    if (verdict == NextbotVoiceRules::Deny) return false;
    // A silenced voice releases its entry.
    if (verdict != NextbotVoiceRules::Add) _entries[verdict].Voice->Silence();
    // Silence has already erased the rival's entry through Release, so `verdict` is no longer a
    // valid index here.
    _entries.push_back({voice, clip, until});
    return true;
}

void NextbotVoiceBudget::Release(const NextbotVoice& voice) {
    std::erase_if(_entries, [&](const Entry& entry) { return entry.Voice.Get() == &voice; });
}

// The asking voice's own entry goes too, so it never competes with itself.
void NextbotVoiceBudget::Prune(const NextbotVoice& asking) {
    std::erase_if(_entries, [&](const Entry& entry) {
        return entry.Until <= _clock.UnscaledNow() || !entry.Voice || entry.Voice.Get() == &asking;
    });
}

}
