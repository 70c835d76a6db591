/*
 * Works out the size and position of a UI object and how its local space maps to screen pixels. A
 * canvas comes first, then a layout slot, then the anchors. PlaceWithin joins the result to the
 * parent's placement as a projective 3x3 matrix, and Placement climbs through the parents to do
 * so. Fitted sizes stay as FitWithin last measured them and replace the size from the anchors.
 */
#include "engine/ui/ui_rect.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/matrix.hpp>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/rect_math.h"
#include "engine/ui/ui_system.h"

namespace Engine {
namespace {

// How far the eye is from a card that turns about x or y, in canvas units. Less exaggerates the perspective.
constexpr float EYE_DISTANCE = 1800;

}

Vec2 UiPlacement::ToScreen(Vec2 point) const {
    const Vec3 projected = toScreen * Vec3(point, 1);
    // The third component grows with depth, so dividing by it makes far points draw together.
    return Vec2(projected) / projected.z;
}

std::optional<Vec2> UiPlacement::ToLocal(Vec2 pixel) const {
    constexpr float FLAT = 1e-9f;
    // A card seen edge on or scaled to 0 has no inverse.
    if (std::abs(glm::determinant(toScreen)) < FLAT) return std::nullopt;
    const Vec3 point = glm::inverse(toScreen) * Vec3(pixel, 1);
    // Such a point would lie behind the eye.
    if (point.z <= 0) return std::nullopt;
    return Vec2(point) / point.z;
}

// Encloses the four projected corners, so for a turned card it is larger than the card itself.
Rect UiPlacement::ScreenBounds(Rect area) const {
    Vec2 min(INFINITY), max(-INFINITY);
    for (const Vec2 corner : CornersOf(area)) {
        const Vec2 pixel = ToScreen(corner);
        min = glm::min(min, pixel);
        max = glm::max(max, pixel);
    }
    return Rect::FromMinMax(min, max);
}

float UiPlacement::PixelsPerUnit() const {
    // Measured at the pivot, the local origin; on a card in perspective other places differ.
    return glm::distance(ToScreen({0, 1}), ToScreen({0, 0}));
}

bool UiPlacement::IsUpright() const {
    return toScreen[0].y == 0 && toScreen[0].z == 0 && toScreen[1].x == 0 && toScreen[1].z == 0 && toScreen[0].x > 0 &&
           toScreen[1].y > 0;
}

void UiRect::Pin(Vec2 anchor, Vec2 position) {
    // Anchor and pivot agree: (1, 1) lays the top right corner on the parent's, shifted by the
    // position.
    anchorMin = anchorMax = pivot = anchor;
    anchoredPosition = position;
}

void UiRect::Stretch(Vec2 min, Vec2 max, Insets insets) {
    anchorMin = min;
    anchorMax = max;
    sizeDelta = -insets.Total();
    // With a pivot of 0.5 and insets of 10 left and 30 right, sizeDelta is -40 and the position
    // -10. In a parent 200 wide that leaves 160, starting at 10.
    anchoredPosition = Vec2(insets.left, insets.bottom) + sizeDelta * pivot;
}

UiRect* UiRect::ParentRect() const {
    Object* parent = GetObject().Parent();
    return parent && !_canvas ? parent->Get<UiRect>() : nullptr;
}

Vec2 UiRect::ParentSize() const {
    const UiRect* parent = ParentRect();
    return parent ? parent->Size() : GetWorld().Get<UiSystem>().CanvasSize();
}

Vec2 UiRect::Size() const {
    return SizeWithin(ParentSize());
}

Vec2 UiRect::SizeWithin(Vec2 parentSize) const {
    if (_canvas) return parentSize;
    if (_slot) return _slot->Size();
    // In a parent 400 wide, anchors at 0.25 and 0.75 with a sizeDelta of 20 give 220.
    const Vec2 size = parentSize * (anchorMax - anchorMin) + sizeDelta;
    return glm::max(Vec2(_fittedWidth.value_or(size.x), _fittedHeight.value_or(size.y)), 0.0f);
}

Rect UiRect::LocalRect() const {
    const Vec2 size = Size();
    return Rect::FromMinMax(-size * pivot, size - size * pivot);
}

Vec2 UiRect::PositionWithin(Rect parent) const {
    if (_canvas) return parent.Size() * pivot;
    // Slots are measured from the parent's top left corner, and anchoredPosition still shifts the
    // object from there.
    if (_slot) return Vec2(parent.Min().x, parent.Max().y) + _slot->Min() + _slot->Size() * pivot + anchoredPosition;
    return parent.Min() + parent.Size() * glm::mix(anchorMin, anchorMax, pivot) + anchoredPosition;
}

UiPlacement UiRect::PlaceWithin(const UiPlacement& parent) const {
    const Vec3 scale = GetObject().LocalScale();
    const glm::mat3 rotation = glm::mat3_cast(GetObject().LocalRotation());
    const Vec3 perspective(1, 1, 1 / EYE_DISTANCE);
    // The third row becomes 1 + depth / 1800: a point 180 deep is divided by 1.1.
    const glm::mat3 toParent(rotation[0] * perspective * scale.x, rotation[1] * perspective * scale.y,
                             Vec3(PositionWithin(parent.local), 1));
    // The perspective is about the object's own pivot, so a card looks the same wherever it stands.
    glm::mat3 projected = toParent;
    // Adds the position times the depth term to each axis. The later division then cancels it, and
    // the pivot stays in place while only the offsets from it shrink.
    for (int axis : {0, 1}) projected[axis] += Vec3(Vec2(toParent[2]) * toParent[axis].z, 0);

    UiPlacement placement = parent;
    const Vec2 size = SizeWithin(parent.local.Size());
    placement.toScreen = parent.toScreen * projected;
    placement.local = Rect::FromMinMax(-size * pivot, size - size * pivot);
    // Parts see the finished matrix and rectangle, and what they change passes on to the children.
    for (const UiComponent* part : _parts) {
        if (part->IsEnabled()) part->Affect(placement);
    }
    // Nested clips can only narrow. A turned rectangle clips to its upright bounds.
    if (clipsChildren) placement.clip = Intersection(parent.clip, placement.ScreenBounds());
    return placement;
}

UiPlacement UiRect::ParentPlacement() const {
    const UiRect* parent = ParentRect();
    return parent ? parent->Placement() : GetWorld().Get<UiSystem>().ScreenPlacement();
}

UiPlacement UiRect::Placement() const {
    return PlaceWithin(ParentPlacement());
}

Vec2 UiRect::LocalPosition() const {
    return PositionWithin(ParentPlacement().local);
}

void UiRect::SetLocalPosition(Vec2 position) {
    // Moves by the difference, so the anchors stay as they are.
    anchoredPosition += position - LocalPosition();
}

void UiRect::SetScreenPosition(Vec2 pixel) {
    // Under a parent with no inverse the object stays where it is.
    if (const auto position = ParentPlacement().ToLocal(pixel)) SetLocalPosition(*position);
}

bool UiRect::ContainsScreenPoint(Vec2 pixel) const {
    const UiPlacement placement = Placement();
    const auto point = placement.ToLocal(pixel);
    return point && placement.local.Contains(*point);
}

float UiRect::WantedWidth() {
    for (UiComponent* part : _parts) {
        if (!fitsWidth || !part->IsEnabled()) continue;
        // The first enabled part with an answer decides; without one, sizeDelta does.
        if (const auto width = part->ContentWidth()) return *width;
    }
    return std::max(sizeDelta.x, 0.0f);
}

float UiRect::WantedHeight(float width) {
    for (UiComponent* part : _parts) {
        if (!fitsHeight || !part->IsEnabled()) continue;
        if (const auto height = part->ContentHeight(width)) return *height;
    }
    return std::max(sizeDelta.y, 0.0f);
}

void UiRect::Fit() {
    FitWithin(ParentSize());
}

void UiRect::FitWithin(Vec2 parentSize) {
    // Cleared first, or SizeWithin below could return the width of the last fit.
    _fittedWidth = _fittedHeight = std::nullopt;
    if (_slot) return;
    // Anchors that lie apart already take the width from the parent, so only a pinned side is
    // fitted.
    if (fitsWidth && anchorMin.x == anchorMax.x) _fittedWidth = WantedWidth();
    // Width comes before height, because wrapped text needs its final width to count its lines.
    if (fitsHeight && anchorMin.y == anchorMax.y) _fittedHeight = WantedHeight(SizeWithin(parentSize).x);
}

}
