/*
 * Looks up the player's components once, through his motor's object, and works out from his
 * capsule the points that the bots chase and measure against.
 */
#include "game/match/nextbots/chase_target.h"

#include "engine/core/log.h"
#include "engine/physics/character_controller.h"
#include "game/match/nextbots/chase_rules.h"
#include "game/player/health/player_controller_manager.h"
#include "game/player/movement/player_motor.h"
#include "game/vantor/health/health_manager.h"

namespace Orvandel::Games::NextBots {

using namespace Engine;

ChaseTarget::ChaseTarget(Player::PlayerMotor& motor)
    : _motor(motor),
      _manager(motor.GetObject().Get<PlayerControllerManager>()),
      _health(motor.GetObject().Get<Vantor::HealthManager>()),
      _controller(motor.GetObject().Get<CharacterController>()) {
    // A missing component is only logged, so callers have to check the pointers for null.
    if (!_manager || !_health || !_controller) {
        Log::Error("[ChaseTarget] На игроке нет PlayerControllerManager, HealthManager или CharacterController.");
    }
}

Vec3 ChaseTarget::Position() const {
    return _motor.GetObject().TransformPoint(_controller ? _controller->Center() : Vec3(0));
}

Vec3 ChaseTarget::Feet() const {
    if (!_controller) return Position();
    // The capsule's height is unscaled: 2 m at a scale of 1.5 puts the feet 1.5 m below the
    // centre.
    return ChaseRules::FeetOf(Position(), _controller->Height() * _motor.GetObject().Scale().y);
}

}
