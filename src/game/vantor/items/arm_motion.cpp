/*
 * Moves the arms in two independent ways. The sway turns the look input into a small local
 * rotation that trails behind the camera. The headbob listens to the player's jumps and landings,
 * starts a countdown as long as the matching clip, and picks the animator's state from those
 * countdowns on each update.
 */
#include "game/vantor/items/arm_motion.h"

#include "engine/animation/animator.h"
#include "game/vantor/input_manager.h"
#include "game/vantor/items/item_manager.h"
#include "game/vantor/movement/air_modules.h"
#include "game/vantor/movement/collisions.h"
#include "game/vantor/movement/player_state.h"
#include "game/vantor/tags.h"

namespace Vantor {

using namespace Engine;

void FirstPersonSway::OnStart() {
    _inputManager = GetObject().GetInParent<ItemManager>()->inputManager;
}

void FirstPersonSway::OnUpdate() {
    // The clamp works on the length, so the direction is kept. With an amount of 4, a multiplier
    // of 1 and a clamp of 10, an input of length 3 asks for 12 and gets 10.
    const Vec2 sway = ClampLength(_inputManager->cameraInput * swayAmount * swayMultiplier, rotationClamp);
    _targetRot = Lerp(_targetRot, sway, lerpSpeed * GetClock().DeltaTime());
    // The horizontal look feeds both yaw and roll, so the weapon leans as it turns.
    GetObject().SetLocalRotation(
        Euler(-_targetRot.x * xSwayMultiplier, _targetRot.y * ySwayMultiplier, _targetRot.y * zSwayMultiplier));
}

void FirstPersonItemHeadbob::OnStart() {
    const auto& controller = RequireTagged<PlayerController>(GetScene(), Tags::PLAYER);
    _playerState = controller.playerState;
    _anim = &GetObject().Require<Animator>();
    GetAnimationClipsLenght(*_anim);
    controller.GetObject().Require<Jumping>().OnJump.Listen(*this, [this] { PlayJumpHeadbob(); });
    controller.collisions->OnLand.Listen(*this, [this] { PlayLandingHeadbob(); });
}

void FirstPersonItemHeadbob::GetAnimationClipsLenght(const Animator& animator) {
    _jumpClipLength = animator.ClipLength("Jump");
    _landClipLength = animator.ClipLength("Land");
}

void FirstPersonItemHeadbob::PlayJumpHeadbob() {
    // A jump made while aiming is dropped, not put off until the aim ends.
    if (!aiming) _jumpSecondsLeft = _jumpClipLength;
}

void FirstPersonItemHeadbob::PlayLandingHeadbob() {
    if (!aiming) _landSecondsLeft = _landClipLength;
}

void FirstPersonItemHeadbob::SetAnimation(int TransitionInt) {
    _anim->SetInteger("State", TransitionInt);
}

void FirstPersonItemHeadbob::OnUpdate() {
    const PlayerState& state = *_playerState;
    const bool isStriding = playMovementAnimations && !state.idle && !state.inAir && !state.climbing && !state.sliding;
    // The order is the priority: a landing cuts off a jump clip that is still running. Striding
    // matches no branch and leaves "State" as it was.
    if (!aiming && _landSecondsLeft > 0) {
        SetAnimation(LAND);
    } else if (!aiming && _jumpSecondsLeft > 0) {
        SetAnimation(JUMP);
    } else if (aiming || !isStriding) {
        SetAnimation(IDLE);
    }
    // These run on below zero and also while aiming; only their sign is read.
    _jumpSecondsLeft -= GetClock().DeltaTime();
    _landSecondsLeft -= GetClock().DeltaTime();
}

}
