/*
 * Lays out and draws a tree of rectangles from the root down, placing each one within its parent's
 * placement. Layout changes state as it goes, while drawing only walks the result through Visit.
 */
#include "engine/ui/ui_tree.h"

#include "engine/core/log.h"

namespace Engine {

void UiTree::LayOut(UiRect& root, float seconds) {
    LayOut(root, root.ParentPlacement(), seconds);
}

void UiTree::LayOut(UiRect& rect, const UiPlacement& parent, float seconds) {
    rect.FitWithin(parent.local.Size());
    UiPlacement placement = rect.PlaceWithin(parent);
    if (IsOutOfView(rect, placement, parent)) return;

    const Vec2 size = rect.SizeWithin(parent.local.Size());
    if (size != rect._announcedSize) {
        rect._announcedSize = size;
        Log::Guard([&] { rect.SizeChanged.Raise(); });
        // The listener may have changed what the size depends on. If the size itself changed, the
        // next layout announces it.
        rect.FitWithin(parent.local.Size());
        placement = rect.PlaceWithin(parent);
    }

    bool placesChildren = false;
    for (size_t i = 0; i < rect._parts.size(); ++i) {
        UiComponent& part = *rect._parts[i];
        if (!part.IsEnabled()) continue;
        placesChildren = placesChildren || part.PlacesChildren();
        Log::Guard([&] { part.Refresh(placement, seconds); });
    }

    if (rect.GetObject().Children().empty()) return;
    // Refreshing the parts may have resized the rectangle, and children need its final placement.
    placement = rect.PlaceWithin(parent);
    ForEachChild(rect, [&](UiRect& child) {
        // Without this, a child would stay in the slot of a layout since switched off.
        if (!placesChildren || (child.ignoresLayout && !rect._grid)) child._slot.reset();
        LayOut(child, placement, seconds);
    });
}

void UiTree::Draw(UiRect& root, DrawList& list) {
    Visit(root, [&](UiRect& rect, const UiPlacement& placement) {
        if (placement.alpha <= 0 || IsEmpty(placement.clip)) return false;
        for (UiComponent* part : rect._parts) {
            if (part->IsEnabled()) part->Draw(list, placement);
        }
        return true;
    });
}

}
