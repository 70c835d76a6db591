#include "engine/ui/draw_list.h"

#include "engine/ui/rect_math.h"

namespace Engine {
namespace {

// How many batches back a quad looks for its material.
constexpr size_t MERGE_REACH = 16;

// Batches change places as things show and hide, so each has room for the longest of a match.
constexpr size_t USUAL_QUADS = 128;

uint8_t ToByte(float value) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and lround is a call for every vertex.
    return static_cast<uint8_t>(Clamp01(value) * UINT8_MAX + 0.5f);
}

}

PackedColor Pack(Color color, float alpha) {
    alpha = Clamp01(alpha * color.a);
    return {ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha), ToByte(alpha)};
}

std::array<Vec2, 4> CornersOf(Rect area) {
    const Vec2 min = area.Min(), max = area.Max();
    return {min, Vec2(max.x, min.y), max, Vec2(min.x, max.y)};
}

void DrawList::Reset(Vec2 screenSize) {
    _count = 0;
    _screenSize = screenSize;
    _coversScreen = false;
}

void DrawList::Begin(const UiMaterial& material, Rect bounds) {
    for (size_t back = 1; back <= std::min(_count, MERGE_REACH); ++back) {
        Batch& batch = _batches[_count - back];
        if (batch.material == material) {
            batch.bounds = Union(batch.bounds, bounds);
            _current = _count - back;
            return;
        }
        if (!IsEmpty(Intersection(batch.bounds, bounds))) break;
    }
    if (_count == _batches.size()) _batches.emplace_back().quads.reserve(USUAL_QUADS);
    _current = _count++;
    Batch& batch = _batches[_current];
    batch.material = material;
    batch.bounds = bounds;
    batch.quads.clear();
}

void DrawList::NoteOpaque(Rect bounds) {
    const Vec2 min = glm::round(bounds.Min()), max = glm::round(bounds.Max());
    if (min.x > 0 || min.y > 0 || max.x < _screenSize.x || max.y < _screenSize.y) return;
    _count = 0;
    _coversScreen = true;
}

}
