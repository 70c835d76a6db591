/*
 * Reports what a player can see and press, in two passes. The first records the objects of the
 * shown canvases with their clipped bounds, and the second filters them. The record has to be
 * complete by then, because IsReachable looks for covering objects further on in it.
 */
#include "engine/ui/inspect.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_tree.h"

namespace Engine {
namespace {

constexpr float VISIBLE_ALPHA = 0.05f;

struct Seen {
    UiRect* rect;
    UiPlacement placement;
    Rect bounds;
};

// The width test is a cheap first filter. The image is then drawn into a scratch list, so that
// Draw itself decides what covers the screen.
bool HidesScreen(const Seen& seen, Vec2 screenSize) {
    Image* image = seen.bounds.width >= screenSize.x - 1 ? seen.rect->GetObject().Get<Image>() : nullptr;
    if (!image || !image->IsEnabled()) return false;
    DrawList list;
    list.Reset(screenSize);
    image->Draw(list, seen.placement);
    return list.CoversScreen();
}

bool IsReachable(std::span<const Seen> all, size_t index) {
    Object& object = all[index].rect->GetObject();
    const Vec2 centre = all[index].bounds.Center();
    // One past the index of the front object hit at the centre, so 0 means that nothing was hit.
    size_t above = all.size();
    while (above > 0) {
        const Seen& seen = all[above - 1];
        if (seen.bounds.Contains(centre) && IsHit(*seen.rect, seen.placement, centre)) break;
        --above;
    }
    Object* hit = above > 0 ? &all[above - 1].rect->GetObject() : nullptr;
    if (above > index + 1 && !hit->IsSelfOrChildOf(object)) {
        // An object in front does no harm if a press on it goes to a handler around this object
        // too, as with an icon over a button's caption.
        Object* shared = NearestHandler<IPressHandler>(hit);
        if (!shared || !object.IsSelfOrChildOf(*shared)) return false;
    }

    Object* pressed = NearestHandler<IPressHandler>(hit);
    Object* own = NearestHandler<IPressHandler>(&object);
    if (own && !(pressed && pressed->IsSelfOrChildOf(*own))) return false;
    const Control* control = pressed ? pressed->Get<Control>() : nullptr;
    return !control || control->IsInteractable();
}

}

std::vector<UiSighting> InspectUi(World& world) {
    UiSystem& ui = world.Get<UiSystem>();
    std::vector<Seen> all;
    size_t firstShown = 0;
    for (Canvas* canvas : ui.ShownCanvases()) {
        UiTree::Visit(canvas->GetRect(), [&](UiRect& rect, const UiPlacement& placement) {
            all.push_back({&rect, placement, Intersection(placement.ScreenBounds(), placement.clip)});
            // Objects recorded earlier lie behind this one, so the report starts here.
            if (HidesScreen(all.back(), ui.ScreenSize())) firstShown = all.size() - 1;
            return true;
        });
    }

    std::vector<UiSighting> sightings;
    for (size_t index = firstShown; index < all.size(); ++index) {
        const Seen& seen = all[index];
        if (IsEmpty(seen.bounds) || seen.placement.alpha < VISIBLE_ALPHA) continue;
        Object& object = seen.rect->GetObject();
        const Text* text = object.Get<Text>();
        // A text alpha of 0.1 under a placement alpha of 0.4 gives 0.04: the object is listed, but
        // with no text.
        const bool showsText = text && text->IsEnabled() && text->color.a * seen.placement.alpha >= VISIBLE_ALPHA;
        sightings.push_back({object.Name(), showsText ? text->GetText() : "", seen.bounds,
                             Handles<IPressHandler>(object), NearestHandler<IPressHandler>(&object) != nullptr,
                             IsReachable(all, index)});
    }
    return sightings;
}

}
