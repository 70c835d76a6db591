#pragma once

#include "engine/tween/tweens.h"

namespace Engine {

class CanvasGroup;
class Graphic;
class UiRect;

// Each tween is bound to the component that it is given: pass that to Tweens::Kill.
// Scale and rotation are the object's own, and are tweened by Tweens itself.
namespace UiTweens {

Tween Fade(CanvasGroup& group, float alpha, float seconds);
Tween Fade(Graphic& graphic, float alpha, float seconds);
Tween Tint(Graphic& graphic, Color color, float seconds);
Tween MoveAnchored(UiRect& rect, Vec2 anchoredPosition, float seconds);

}

}
