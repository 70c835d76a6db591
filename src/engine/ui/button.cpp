/*
 * Pointer events only set two flags here. Refresh later turns the flags into the face's overlay,
 * while a click asks IsInteractable at the moment it arrives.
 */
#include "engine/ui/button.h"

#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace Engine {

bool Control::IsInteractable() const {
    for (Object* object = &GetObject(); object; object = object->Parent()) {
        const auto* group = object->Get<CanvasGroup>();
        // One enabled group that refuses input is enough to switch off everything below it; a
        // disabled group has no say.
        if (group && group->IsEnabled() && !group->interactable) return false;
    }
    return interactable;
}

void Control::Refresh(const UiPlacement&, float) {
    if (!face) return;
    const bool responds = _isHovered && IsInteractable();
    face->overlay = !responds ? Color{0, 0, 0, 0} : _isPressed ? pressedOverlay : hoverOverlay;
}

void Control::Affect(UiPlacement& placement) const {
    if (!interactable) placement.alpha *= disabledAlpha;
}

void Control::OnPointerDown(const PointerData&) {
    _isPressed = true;
}

void Control::OnPointerUp(const PointerData&) {
    _isPressed = false;
}

void Control::OnPointerEnter(const PointerData&) {
    _isHovered = true;
}

void Control::OnPointerExit(const PointerData&) {
    _isHovered = false;
}

void Control::OnDisable() {
    // Otherwise a control disabled while pressed would still look pressed when it came back.
    _isHovered = _isPressed = false;
}

void Button::OnPointerClick(const PointerData&) {
    if (IsInteractable()) Clicked.Raise();
}

}
