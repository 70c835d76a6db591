#include "engine/ui/canvas.h"

#include "engine/platform/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_system.h"

namespace Engine {

float Canvas::ScaleFactor() const {
    return GetWorld().Get<UiSystem>().ScaleFactor();
}

void Canvas::OnCreate() {
    UiComponent::OnCreate();
    GetRect()._canvas = this;
    GetWorld().Get<UiSystem>().AddCanvas(*this);
}

void Canvas::OnDestroy() {
    GetRect()._canvas = nullptr;
    UiComponent::OnDestroy();
}

void CanvasGroup::Affect(UiPlacement& placement) const {
    placement.alpha *= Clamp01(alpha);
    placement.takesPointer = placement.takesPointer && blocksInput;
}

void SafeArea::Refresh(const UiPlacement&, float) {
    const Rect area = GetWorld().Get<Screen>().SafeArea();
    const Vec2 size = GetWorld().Get<UiSystem>().ScreenSize();
    GetRect().Stretch(area.Min() / size, area.Max() / size);
}

}
