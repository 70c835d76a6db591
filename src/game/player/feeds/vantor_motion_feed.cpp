/*
 * Links the motor and the first-person package in both directions. As a motor modifier it slows
 * the body while the package forces a walk and reports lifts. On each update it derives a velocity
 * from the change in position and hands it to the package with the matching speed. Enabling and
 * disabling must stay paired, since they add and remove the modifier and the jump subscription.
 */
#include "game/player/feeds/vantor_motion_feed.h"

#include "game/vantor/items/arm_motion.h"
#include "game/vantor/movement/damage_manager.h"
#include "game/vantor/movement/default_movement.h"
#include "game/vantor/sound/sfx_manager.h"

namespace Orvandel::Games::Player {

VantorMotionFeed::VantorMotionFeed(Engine::Object& body, Vantor::FirstPersonItemHeadbob& itemHeadbob)
    : _motor(body.Require<PlayerMotor>()),
      _playerController(body.Require<Vantor::PlayerController>()),
      _defaultMovement(body.Require<Vantor::DefaultMovement>()),
      _sfx(body.Require<Vantor::SFXManager>()),
      _fallDamage(body.Require<Vantor::DamageManager>()),
      _itemHeadbob(itemHeadbob) {}

bool VantorMotionFeed::IsWalkForced() const {
    return _defaultMovement.IsWalkForced();
}

void VantorMotionFeed::Prepare(MotorFrame& frame) {
    // Multiplies instead of assigning, so scaling by other modifiers is kept.
    frame.MoveScale *= FiringWalkRules::MoveScale(IsWalkForced(), FiringMoveScale());
}

void VantorMotionFeed::Apply(MotorFrame& frame) {
    if (frame.IsLifting) _fallDamage.ExcuseLift();
}

void VantorMotionFeed::OnEnable() {
    // Without this, any distance covered while disabled would show up as one huge velocity on the
    // next update.
    _lastPosition = GetObject().Position();
    _motor.AddModifier(*this);
    _jumped = _motor.OnJumpedEvent.Subscribe([this](Engine::Sender) { OnJumped(); });
}

// Being put on the spawn point is no movement.
void VantorMotionFeed::OnStart() {
    _lastPosition = GetObject().Position();
}

void VantorMotionFeed::OnDisable() {
    _motor.RemoveModifier(*this);
    _jumped.Reset();
}

void VantorMotionFeed::OnUpdate() {
    const float deltaTime = GetClock().DeltaTime();
    // Avoids dividing by zero. `_lastPosition` is left as it is, so movement in such a frame
    // counts towards the next one.
    if (deltaTime <= 0) return;
    const Engine::Vec3 position = GetObject().Position();
    // Measured from where the body really went: 0.1 units in 0.02 seconds gives 5 units a second,
    // and a body held by a wall gives 0.
    _playerController.playerVelocity = (position - _lastPosition) / deltaTime;
    _lastPosition = position;
    _defaultMovement.speed = IsWalkForced() ? _defaultMovement.walkSpeed : _defaultMovement.runSpeed;
}

void VantorMotionFeed::OnJumped() {
    _sfx.PlayJumpSFX();
    // The arms are held by a handle and may be gone by now, unlike the body's own components.
    if (_itemHeadbob) _itemHeadbob->PlayJumpHeadbob();
}

}
