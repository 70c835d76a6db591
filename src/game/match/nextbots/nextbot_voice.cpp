/*
 * Counts down a cooldown between roars and asks the shared budget for a slot before playing one.
 * The cooldown runs on scaled time and stands still during a roar, whose end is kept in unscaled
 * time. Closeness is refreshed even while sounding, because the budget compares it when another
 * voice asks.
 */
#include "game/match/nextbots/nextbot_voice.h"

#include "engine/scene/world.h"

namespace Orvandel::Games::NextBots {

using namespace NextbotVoiceRules;

void NextbotVoice::Construct(NextbotVoiceBudget& budget, ChaseTarget& target) {
    _budget = &budget;
    _target = &target;
}

bool NextbotVoice::IsSounding() const {
    return GetClock().UnscaledNow() < _playingUntil;
}

void NextbotVoice::ResetForSpawn(const Engine::AudioClip* clip) {
    if (IsSounding()) Silence();
    _clip = clip;
    // Set after Silence, which writes its own cooldown; the random start keeps bots that spawn
    // together from roaring in step.
    _cooldown = GetRandom().Range(0.0f, FarGapSeconds);
}

void NextbotVoice::Roar() {
    if (IsSounding()) return;
    _closeness = 0;
    if (TryRoar()) _cooldown = NearGapSeconds;
}

void NextbotVoice::Silence() {
    _source.Stop();
    _cooldown = NearGapSeconds;
    _playingUntil = 0;
    if (_budget) _budget->Release(*this);
}

void NextbotVoice::OnUpdate() {
    if (!_clip || !_budget) return;
    const float distance = _target ? glm::distance(GetObject().Position(), _target->Position()) : _source.maxDistance;
    const float span = _source.maxDistance - _source.minDistance;
    const bool isOutOfEarshot = distance > _source.maxDistance;
    // With a range of 2 to 22, a distance of 7 gives 5 / 20 = 0.25. A span near zero would make
    // the division meaningless, so it counts as nearest.
    _closeness = span <= MIN_AUDIBLE_SPAN ? 0 : Engine::Clamp01((distance - _source.minDistance) / span);

    if (IsSounding()) {
        if (isOutOfEarshot) Silence();
        return;
    }
    _cooldown -= GetClock().DeltaTime();
    if (_cooldown > 0) return;

    if (isOutOfEarshot) {
        _cooldown = FarGapSeconds;
    } else {
        _cooldown = TryRoar() ? Gap(_closeness, GetRandom().Range(1 - Jitter, 1 + Jitter)) : NearGapSeconds;
    }
}

void NextbotVoice::OnDisable() {
    if (IsSounding()) Silence();
}

bool NextbotVoice::TryRoar() {
    if (!_clip || !_budget) return false;
    // Pitch changes the playing time: a 3 second clip at pitch 1.5 ends after 2 seconds.
    const double until = GetClock().UnscaledNow() + _clip->length / std::max(std::abs(_source.pitch), MIN_PITCH);
    if (!_budget->TryAcquire(*this, _clip, _closeness, until)) return false;
    _source.PlayOneShot(_clip);
    _playingUntil = until;
    return true;
}

}
