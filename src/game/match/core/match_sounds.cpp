#include "game/match/core/match_sounds.h"

#include <fmt/core.h>

#include "engine/assets/assets.h"
#include "engine/audio/audio_system.h"

namespace Orvandel::Games::Match {

void PlayMatchSound(Engine::World& world, std::string_view name) {
    const Engine::AudioClip& clip = world.Get<Engine::Assets>().GetClip(fmt::format("sounds/match/{}", name));
    world.Get<Engine::AudioSystem>().PlayFlat(&clip);
}

void MatchSounds::Initialize() {
    _phaseChanged = _phase.OnPhaseChangedEvent.Subscribe([this](Engine::Sender) { OnPhaseChanged(); });
}

void MatchSounds::OnPhaseChanged() {
    if (_phase.Phase() == MatchPhase::Playing) PlayMatchSound(_world, "go");
    if (_phase.Phase() != MatchPhase::Results) return;
    if (_phase.EndReason() == MatchEndReason::Caught) PlayMatchSound(_world, "caught");
    if (_phase.EndReason() == MatchEndReason::Won) PlayMatchSound(_world, "victory");
}

}
