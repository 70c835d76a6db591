/*
 * Brings every way of being caught into PlayerCaught, which raises the event once at most. The
 * start hooks up the boost lift and the health's death event, and the destruction undoes both.
 */
#include "game/player/health/player_controller_manager.h"

#include "engine/core/log.h"

namespace Orvandel {

void PlayerControllerManager::PlayerCaught(Engine::Handle<EnemyManager> bot) {
    if (_dead) return;
    // Set before the event is raised, so a handler that leads back here stops at the check above.
    _dead = true;
    // A null bot must not wipe out the attacker who is already known.
    if (bot) lastAttacker = bot;
    OnPlayerCaughtEvent.Raise(lastAttacker.Get());
}

bool PlayerControllerManager::IsInvulnerable() const {
    return _invulnerability.IsActive(GetClock().Now());
}

void PlayerControllerManager::GrantInvulnerability(float seconds) {
    _invulnerability = _invulnerability.Grant(GetClock().Now(), seconds);
}

void PlayerControllerManager::OnStart() {
    _motor = GetObject().Get<Games::Player::PlayerMotor>();
    if (_motor) {
        _motor->AddModifier(_boostLift);
    } else {
        Engine::Log::Error("[PlayerControllerManager] Нет PlayerMotor на игроке — буст не сработает.");
    }

    healthManager = GetObject().Get<Vantor::HealthManager>();
    if (healthManager) _death = healthManager->OnDeath.Subscribe([this] { PlayerCaught(lastAttacker); });
}

void PlayerControllerManager::OnDestroy() {
    _death.Reset();
    if (_motor) _motor->RemoveModifier(_boostLift);
}

}
