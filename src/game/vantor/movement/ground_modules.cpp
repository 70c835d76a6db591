/*
 * Crouching eases the capsule's height, Sliding turns a fast crouch press into a fading push, and
 * SlopeSliding pulls the player down ground that is too steep. Crouching and Sliding listen to the
 * same press and meet in PlayerState: a slide lasts only while crouching is set, and its end may
 * in turn end the crouch. Both slides publish velocities, whereas crouching changes the capsule
 * directly.
 */
#include "game/vantor/movement/ground_modules.h"

#include "engine/physics/character_controller.h"
#include "game/vantor/input_manager.h"
#include "game/vantor/movement/air_modules.h"
#include "game/vantor/movement/collisions.h"
#include "game/vantor/movement/default_movement.h"
#include "game/vantor/movement/player_state.h"

namespace Vantor {

using namespace Engine;

namespace {
constexpr float SLOPE_SLIDE_SPEED = 20;
constexpr float SLOPE_SLIDE_EASING = 2;
}

void Crouching::OnStart() {
    mechanicEnabled = true;
    _refHeight = _targetHeight = _playerController->CCInitialHeight;
    _playerController->inputManager->onCrouchInputDown.Listen(*this, [this] { Crouch(!_isCrouching); });
    SwitchOffOnDeath();
}

void Crouching::Crouch(bool value) {
    // Under a low ceiling he stays down; in Hold mode OnLateUpdate asks again each frame until
    // there is room. A disabled mechanic skips this test, and the next line then always stands him
    // up.
    if (mechanicEnabled && _isCrouching && !HasHeadRoom(*_playerController)) return;
    _isCrouching = _playerController->playerState->crouching = mechanicEnabled && value;
    _targetHeight = _isCrouching ? crouchHeight : _playerController->CCInitialHeight;
}

void Crouching::OnFixedUpdate() {
    // Closes a share of the remaining gap: from 2 to 1 at a speed of 5 and steps of 0.02, the
    // height goes 2, 1.9, 1.81. The clamp prevents overshooting on a long step.
    const float change = (_targetHeight - _refHeight) * Clamp01(crouchingSpeed * GetClock().DeltaTime());
    _refHeight += change;
    CharacterController& capsule = *_playerController->characterController;
    capsule.SetHeight(capsule.Height() + change);
    // The position is the capsule's centre, so half the change keeps the feet in place: 0.1 lower
    // means 0.05 down. In the air the centre stays where it is.
    if (_playerController->collisions->isGrounded) GetObject().SetPosition(GetObject().Position() + UP * (change / 2));
}

void Crouching::OnLateUpdate() {
    if (crouchMode == CrouchMode::Hold && _isCrouching && !_playerController->inputManager->crouch) Crouch(false);
}

void Sliding::OnCreate() {
    MovementModule::OnCreate();
    GetObject().Require<Collisions>().OnLand.Listen(*this, [this] { CancelSlide(); });
}

void Sliding::OnStart() {
    mechanicEnabled = true;
    _slideDuration = slideDuration;
    _playerController->inputManager->onCrouchInputDown.Listen(*this, [this] { CheckForSlide(); });
    RegisterSlot();
}

void Sliding::CheckForSlide() {
    const Collisions& collisions = *_playerController->collisions;
    // The timer starts at 0, so the first slide has to wait out timeBetweenSlides as well.
    if (!mechanicEnabled || _slide || collisions.frontCollision || _slideTimer < timeBetweenSlides) return;
    _slideTimer = 0;
    _slide = collisions.isGrounded && glm::length(Horizontal(_playerController->velocity)) > slidingSpeedThreshold;
    if (_slide) OnSlide.Raise();
}

void Sliding::CancelSlide() {
    PlayerState& state = *_playerController->playerState;
    _slide = state.sliding = false;
    // Refilled here so that the next slide begins at full speed.
    _slideDuration = slideDuration;
    SetVelocityVector(Vec3(0));
    if (state.crouching && endOfSlideCancelsCrouch) _playerController->crouching->Crouch(false);
}

void Sliding::OnUpdate() {
    if (!mechanicEnabled) return SetVelocityVector(Vec3(0));

    if (_slide) {
        AdvanceSlide();
    } else {
        const Vec2 input = _playerController->inputManager->moveInput;
        // The direction is updated only between slides; once one begins it can no longer be
        // steered.
        _slideDirection = Normalized(input.x * GetObject().Right() + input.y * GetObject().Forward());
    }
    // The flag is held down during a slide and given back once after it. With _slide and _reset
    // both false it is left alone, so other writers keep their say.
    if (_slide || _reset) _playerController->defaultMovement->canDefaultMove = !_slide;
    _reset = _slide;
    _slideTimer = std::min(_slideTimer + GetClock().DeltaTime(), timeBetweenSlides);
    // The speed fades with the time left: half the duration gives half of slidingVelocity.
    SetVelocityVector(_slide ? _slideDirection * slidingVelocity * _slideDuration / slideDuration : Vec3(0));
}

void Sliding::AdvanceSlide() {
    PlayerState& state = *_playerController->playerState;
    const Collisions& collisions = *_playerController->collisions;
    // In the air the duration does not run, so the slide keeps its speed until he touches ground.
    if (collisions.isGrounded && state.crouching) {
        _slideDuration -= GetClock().DeltaTime();
        state.sliding = true;
    }
    if (_slideDuration <= 0 || !state.crouching || collisions.frontCollision) CancelSlide();
}

void SlopeSliding::OnUpdate() {
    const Collisions& collisions = *_playerController->collisions;
    const bool slides = mechanicEnabled && collisions.slopeAngle > _playerController->characterController->SlopeLimit();
    // The projection shortens with the slope: at 60 degrees the pull is about 17.3 of the 20, and
    // on level ground it is zero.
    const Vec3 downhill = ProjectOnPlane(DOWN, collisions.slopeNormal) * SLOPE_SLIDE_SPEED;
    // The slide builds up gradually but stops at once when the slope is no longer too steep.
    _slopeMoveVector = slides ? Lerp(_slopeMoveVector, downhill, SLOPE_SLIDE_EASING * GetClock().DeltaTime()) : Vec3(0);
    _playerController->playerState->slopeSliding = slides;
    SetVelocityVector(_slopeMoveVector);
}

}
