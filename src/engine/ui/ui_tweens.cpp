/*
 * Starts tweens that each drive one field of a UI component, all through one shared template.
 */
#include "engine/ui/ui_tweens.h"

#include "engine/ui/canvas.h"

namespace Engine::UiTweens {
namespace {

// The lambdas keep a reference to `field`, so it must be a member of `owner`, the component to
// which the tween is bound.
template <class Value>
Tween TweenField(Component& owner, Value& field, Value to, float seconds) {
    return owner.GetTweens().To(
        owner, [&field] { return field; }, [&field](Value value) { field = value; }, to, seconds);
}

}

Tween Fade(CanvasGroup& group, float alpha, float seconds) {
    return TweenField(group, group.alpha, alpha, seconds);
}

Tween Fade(Graphic& graphic, float alpha, float seconds) {
    return TweenField(graphic, graphic.color.a, alpha, seconds);
}

Tween Tint(Graphic& graphic, Color color, float seconds) {
    return TweenField(graphic, graphic.color, color, seconds);
}

Tween MoveAnchored(UiRect& rect, Vec2 anchoredPosition, float seconds) {
    return TweenField(rect, rect.anchoredPosition, anchoredPosition, seconds);
}

}
