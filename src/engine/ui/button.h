#pragma once

#include "engine/ui/pointer.h"
#include "engine/ui/ui_component.h"

namespace Engine {

class Image;

// What buttons, sliders and input fields share: they light up under the pointer, darken when pressed, and fade when
// switched off. The looks are laid over the face, so its colour stays the owner's to set.
class Control : public UiComponent, public IPressHandler, public IHoverHandler {
public:
    bool interactable = true;
    Image* face = nullptr;
    Color hoverOverlay{1, 1, 1, 0.09f};
    Color pressedOverlay{0, 0, 0, 0.25f};
    float disabledAlpha = 0.4f;

    // Its own flag, and those of the canvas groups around it.
    bool IsInteractable() const;

    void Refresh(const UiPlacement& placement, float seconds) override;
    void Affect(UiPlacement& placement) const override;
    void OnPointerDown(const PointerData& pointer) override;
    void OnPointerUp(const PointerData& pointer) override;
    void OnPointerEnter(const PointerData& pointer) override;
    void OnPointerExit(const PointerData& pointer) override;

protected:
    void OnDisable() override;

private:
    bool _isHovered = false;
    bool _isPressed = false;
};

class Button : public Control {
public:
    Event<> Clicked;

    void OnPointerClick(const PointerData& pointer) override;
};

}
