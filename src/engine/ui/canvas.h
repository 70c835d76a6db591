#pragma once

#include <utility>

#include "engine/ui/ui_component.h"

namespace Engine {

// The root of a tree of rectangles. It covers the screen, even when its object lies under another canvas, and is
// scaled so that at least REFERENCE_SIZE units are always there. A disabled canvas is neither drawn nor hit.
class Canvas : public UiComponent {
public:
    static inline const Vec2 REFERENCE_SIZE{1920, 1080};

    explicit Canvas(int order = 0) : sortOrder(order) {}

    // Higher is nearer; among equals, the one made later.
    int sortOrder;

protected:
    void OnCreate() override;
    void OnDestroy() override;
};

// Applies to its object and everything under it.
class CanvasGroup : public UiComponent {
public:
    float alpha = 1;
    // False: buttons, sliders and input fields do not respond. Other pointer handlers still do.
    bool interactable = true;
    // False: the pointer passes through.
    bool blocksInput = true;

    void Affect(UiPlacement& placement) const override;
};

namespace SafeAreaRules {

// The lower and the upper anchor of an area in pixels; the whole screen while that has no size.
std::pair<Vec2, Vec2> Anchors(Rect safeArea, float screenWidth, float screenHeight);

}

// Keeps a child of a full-screen rectangle clear of notches and rounded corners.
class SafeAreaFitter : public UiComponent {
public:
    void Refresh(const UiPlacement& placement, float seconds) override;
};

}
