/*
 * Holds the player's clip lists and the calls that play a random clip from one of them. Event
 * listeners set up in OnStart make most of these calls, while animation events reach the footsteps
 * through FootstepSFXTrigger.
 */
#pragma once

#include <vector>

#include "engine/audio/audio_source.h"

namespace Vantor {

using ClipList = std::vector<const Engine::AudioClip*>;

// The lists hold plain pointers and do not own the clips, which must outlive them.
struct CharacterSFX {
    ClipList walkSFX, runSFX, jumpSFX, landSFX, slideSFX, deathSFX, damagedSFX;
};

struct PlayerSFX : CharacterSFX {};

// The player's own sounds.
class SFXManager : public Engine::Component {
public:
    // Must be set before OnStart, which preloads through it without a null check.
    Engine::AudioSource* audioSource = nullptr;
    PlayerSFX playerSFX;

    void PlayJumpSFX() { PlayRandom(playerSFX.jumpSFX); }
    void PlayWalkSFX() { PlayRandom(playerSFX.walkSFX); }
    void PlayRunSFX() { PlayRandom(playerSFX.runSFX); }
    void PlaySlideSFX() { PlayRandom(playerSFX.slideSFX); }
    void PlayLandSFX(float distance);
    void PlayDamagedSFX() { PlayRandom(playerSFX.damagedSFX); }
    void PlayDeathSFX() { PlayRandom(playerSFX.deathSFX); }

    // Silent for an empty list.
    void PlayRandom(const ClipList& clips);

    void OnStart() override;
};

// For animation events.
class FootstepSFXTrigger : public Engine::Component {
public:
    void PlayWalkSFX() { _sfxManager->PlayWalkSFX(); }
    void PlayRunSFX() { _sfxManager->PlayRunSFX(); }

    void OnCreate() override;

private:
    // Filled in OnCreate; neither footstep call may come before that.
    Engine::Handle<SFXManager> _sfxManager;
};

}
