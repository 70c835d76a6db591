#pragma once

#include "engine/scene/object.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/rect_math.h"

namespace Engine {

// Walks the part of a tree of rectangles that is in view, back to front.
class UiTree {
public:
    static void LayOut(UiRect& root, float seconds);
    static void Draw(UiRect& root, DrawList& list);

    // Calls `visitor(rect, placement)`, which returns whether to go on to the rectangle's children.
    template <class Visitor>
    static void Visit(UiRect& root, Visitor&& visitor) {
        Visit(root, root.ParentPlacement(), visitor);
    }

private:
    static void LayOut(UiRect& rect, const UiPlacement& parent, float seconds);

    // Only what a layout has placed is known to hold its children inside it; a strip slid by hand need not.
    static bool IsOutOfView(const UiRect& rect, const UiPlacement& placement, const UiPlacement& parent) {
        return rect._slot && !IsEmpty(placement.local) && IsEmpty(Intersection(placement.ScreenBounds(), parent.clip));
    }

    template <class Visitor>
    static void Visit(UiRect& rect, const UiPlacement& parent, Visitor& visitor) {
        const UiPlacement placement = rect.PlaceWithin(parent);
        if (IsOutOfView(rect, placement, parent) || !visitor(rect, placement)) return;
        ForEachChild(rect, [&](UiRect& child) { Visit(child, placement, visitor); });
    }

    // By index, because a size-change listener may add children on the way.
    template <class Action>
    static void ForEachChild(UiRect& rect, Action action) {
        if (rect._grid && rect._grid->IsEnabled()) {
            for (size_t i = 0; i < rect._grid->CellsInView().size(); ++i) {
                UiRect* cell = rect._grid->CellsInView()[i].Get();
                if (cell && cell->GetObject().IsActive() && cell->GetObject().Parent() == &rect.GetObject()) {
                    action(*cell);
                }
            }
            return;
        }
        for (size_t i = 0; i < rect.GetObject().Children().size(); ++i) {
            Object& object = *rect.GetObject().Children()[i];
            UiRect* child = object.IsActive() ? object.Get<UiRect>() : nullptr;
            if (child && !child->_canvas) action(*child);
        }
    }
};

}
