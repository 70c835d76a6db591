/*
 * Plays match clips by name, and picks the one that suits each change of phase.
 */
#include "game/match/core/match_sounds.h"

#include "engine/assets/assets.h"
#include "engine/audio/audio_system.h"

namespace Orvandel::Games::Match {

void PlayMatchSound(Engine::World& world, std::string_view clip) {
    world.Get<Engine::AudioSystem>().PlayFlat(&world.Get<Engine::Assets>().GetClip(clip));
}

void MatchSounds::Initialize() {
    _phaseChanged = _phase.OnPhaseChangedEvent.Subscribe([this](Engine::Sender) { OnPhaseChanged(); });
}

void MatchSounds::OnPhaseChanged() {
    if (_phase.Phase() == MatchPhase::Playing) PlayMatchSound(_world, "sounds/match/go");
    // The end reason means something only in Results, so other phases leave before it is read.
    if (_phase.Phase() != MatchPhase::Results) return;
    if (_phase.EndReason() == MatchEndReason::Caught) PlayMatchSound(_world, "sounds/match/caught");
    // Quit matches neither reason, so a match that is left ends without a sting.
    if (_phase.EndReason() == MatchEndReason::Won) PlayMatchSound(_world, "sounds/match/victory");
}

}
