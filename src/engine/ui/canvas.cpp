/*
 * Lets canvases, groups and the safe area act on the tree of rectangles, through the rectangle
 * itself or the placement handed to them.
 */
#include "engine/ui/canvas.h"

#include "engine/platform/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_system.h"

namespace Engine {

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
    // A flag already cleared stays cleared, whatever this group allows.
    placement.takesPointer = placement.takesPointer && blocksInput;
}

std::pair<Vec2, Vec2> SafeAreaRules::Anchors(Rect safeArea, float screenWidth, float screenHeight) {
    if (screenWidth <= 0 || screenHeight <= 0) return {Vec2(0), Vec2(1)};
    const Vec2 size{screenWidth, screenHeight};
    // Pixels become shares of the screen: an area from 50 to 950 on a width of 1000 gives 0.05 and
    // 0.95.
    return {safeArea.Min() / size, safeArea.Max() / size};
}

void SafeAreaFitter::Refresh(const UiPlacement&, float) {
    const Rect area = GetWorld().Get<Screen>().SafeArea();
    const Vec2 size = GetWorld().Get<UiSystem>().ScreenSize();
    const auto [min, max] = SafeAreaRules::Anchors(area, size.x, size.y);
    GetRect().Stretch(min, max);
}

}
