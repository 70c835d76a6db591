/*
 * Turns a prize card and derives its look from the angle. RotateWithTouch sets the rotation, by an
 * opening swing or by a finger; SwitcherSprites and ImageRotationGlossController read their
 * object's rotation in the late update and set shader values for the sprite blend and the gloss.
 * UI_WinIcon puts new sprites on the card and resets its rotation.
 */
#include "game/menu/prize/card_effects.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/ui/ui_tweens.h"

namespace Orvandel {

using namespace Engine;

namespace {

constexpr float SWING_YAW = 45;
constexpr float SWING_SECONDS = 1;
constexpr float DEGREES_PER_PIXEL = 0.1f;
constexpr float LEAST_RETURN_DAMPING = 0.1f;

// Pitch and yaw, each within ±180.
Vec2 AnglesOf(const Object& card) {
    const Vec3 angles = EulerAngles(card.LocalRotation());
    // Maps 350 degrees to -10, so that a small turn to the other side does not count as a huge
    // one.
    return {DeltaAngle(0, angles.x), DeltaAngle(0, angles.y)};
}

// Slows toward the limit, but never quite stops on the way back, or a card that reached the limit would stick there.
float Turned(float angle, float pixels, float limit) {
    const float least = angle * pixels < 0 ? LEAST_RETURN_DAMPING : 0;
    // With a limit of 60, an angle of 45 gives a damping of 0.25, so 100 pixels outward add 2.5
    // degrees. At 60, 100 pixels back get the least damping of 0.1 and take off 1 degree.
    const float damping = std::clamp((limit - std::abs(angle)) / limit, least, 1.0f);
    return std::clamp(angle + pixels * DEGREES_PER_PIXEL * damping, -limit, limit);
}

}

void SwitcherSprites::OnCreate() {
    if (image) return;
    Log::Error("Пожалуйста, назначьте оба CanvasGroup в инспекторе!");
    SetEnabled(false);
}

void SwitcherSprites::CloseItem(float duration) {
    UiTweens::Fade(*image, 0, duration);
}

void SwitcherSprites::OnLateUpdate() {
    // The alpha set below is 1 at a yaw of -maxAngle, 0.5 at 0 and 0 at maxAngle. Without a second
    // sprite it stays at 1.
    const float second = image->secondSprite ? InverseLerp(-maxAngle, maxAngle, AnglesOf(GetObject()).y) : 0;
    image->SetFloat("_ImageAlpha", 1 - second);
}

void UI_WinIcon::Refresh(const Sprite* spriteA, const Sprite* spriteB) {
    ResetRotate();
    Image& image = *SwitcherSprites->image;
    // Stops a fade begun by CloseItem, which would go on pulling the new sprites' alpha to 0.
    GetTweens().Kill(image);
    image.color.a = 1;
    image.sprite = spriteA;
    image.secondSprite = spriteB;
}

void UI_WinIcon::ResetRotate() {
    GetObject().SetLocalRotation(Euler(0, 0, 0));
}

void ImageRotationGlossController::OnCreate() {
    if (glossyImages.empty()) Log::Error("Пожалуйста, назначьте материал в инспекторе!");
}

void ImageRotationGlossController::OnLateUpdate() {
    const float turn = InverseLerp(0, maxAngle, std::abs(AnglesOf(GetObject()).y));
    for (Image* image : glossyImages)
        image->SetFloat("_GlossIntensity", baseGlossIntensity + turn * maxAdditionalGloss);
}

void RotateWithTouch::OnEnable() {
    _finger.reset();
    GetTweens().Kill(*this);
    GetObject().SetLocalRotation(Euler(0, SWING_YAW, 0));
    GetTweens().Run(*this, SWING_SECONDS,
                    [this](float t) { GetObject().SetLocalRotation(Euler(0, SWING_YAW * (1 - t), 0)); });
}

void RotateWithTouch::OnUpdate() {
    // Fingers only: the mouse does not turn the card.
    const std::span<const Input::Touch> touches = GetWorld().Get<Input>().Touches();
    if (touches.empty()) return _finger.reset();
    const Input::Touch& touch = touches.front();
    // A finger seen for the first time only leaves its position, so the card does not jump by the
    // distance between two fingers. One that rests does not stop the opening swing.
    if (_finger == touch.pointer && touch.position != _previousTouchPosition) {
        Turn(touch.position - _previousTouchPosition);
    }
    _finger = touch.pointer;
    _previousTouchPosition = touch.position;
}

void RotateWithTouch::Turn(Vec2 pixels) {
    GetTweens().Kill(*this);
    const Vec2 angles = AnglesOf(GetObject());
    GetObject().SetLocalRotation(
        Euler(Turned(angles.x, pixels.y, maxXAngle), Turned(angles.y, -pixels.x, maxYAngle), 0));
}

}
