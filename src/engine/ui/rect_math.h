/*
 * Small helpers for combining upright rectangles.
 */
#pragma once

#include "engine/core/math.h"

namespace Engine {

// Negated so that a NaN size also counts as empty.
inline bool IsEmpty(Rect rect) {
    return !(rect.Size().x > 0 && rect.Size().y > 0);
}

// Empty when they do not overlap.
inline Rect Intersection(Rect a, Rect b) {
    return Rect::FromMinMax(glm::max(a.Min(), b.Min()), glm::min(a.Max(), b.Max()));
}

// The smallest rectangle around both; an empty one still counts.
inline Rect Union(Rect a, Rect b) {
    return Rect::FromMinMax(glm::min(a.Min(), b.Min()), glm::max(a.Max(), b.Max()));
}

inline Rect Grown(Rect rect, Vec2 margin) {
    return Rect::FromMinMax(rect.Min() - margin, rect.Max() + margin);
}

}
