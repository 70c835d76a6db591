/*
 * Subscribes to the catch and to damage, and answers with a gate block or a haptic pulse.
 */
#include "game/player/health/catch_reactions.h"

namespace Orvandel::Games::Player {

void DeathControlsLock::Initialize() {
    _caught = _player.OnPlayerCaughtEvent.Subscribe([this](EnemyManager*) { _gate.Block(this); });
}

void HapticsFeedbackPresenter::Initialize() {
    _subscriptions += _player.OnPlayerCaughtEvent.Subscribe([this](EnemyManager*) { _haptics.TryPulse(this); });
    auto* health = _player.GetObject().Get<Vantor::HealthManager>();
    // A player without health still gets the pulse for the catch, which is subscribed above.
    if (!health) return;
    _subscriptions += health->OnDamage.Subscribe([this, health] {
        // The fatal hit pulses as the catch.
        if (health->Health() > 0) _haptics.TryPulse(this);
    });
}

}
