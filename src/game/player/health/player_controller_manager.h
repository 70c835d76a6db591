#pragma once

#include "game/player/health/invulnerability_window.h"
#include "game/player/movement/player_motor.h"
#include "game/vantor/health/health_manager.h"

namespace Orvandel {

class EnemyManager;

// The player as the match sees him: caught once and for good, by a bot, a kill volume or the loss of his health.
class PlayerControllerManager : public Engine::Component {
public:
    // With the catching bot, else the last one that hit the player, else null.
    Engine::Event<EnemyManager*> OnPlayerCaughtEvent;

    Vantor::HealthManager* healthManager = nullptr;  // from the start on
    Engine::Handle<EnemyManager> lastAttacker;

    bool IsDead() const { return _dead; }
    // Whether he is invulnerable is for the caller to ask.
    void PlayerCaught(Engine::Handle<EnemyManager> bot);
    void RegisterAttacker(Engine::Handle<EnemyManager> bot) { lastAttacker = bot; }

    bool IsInvulnerable() const;
    void GrantInvulnerability(float seconds);

    void JumpWithBoost(float /*jumpForce*/, float jumpHeight) { _boostLift.Launch(jumpHeight); }

    void OnStart() override;
    void OnDestroy() override;

private:
    Games::Player::BoostLiftModifier _boostLift;
    Engine::Handle<Games::Player::PlayerMotor> _motor;
    Games::Player::InvulnerabilityWindow _invulnerability;
    bool _dead = false;
    Engine::Subscription _death;
};

}
