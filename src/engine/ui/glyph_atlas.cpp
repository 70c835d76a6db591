/*
 * Keeps one distance picture for each pair of font and glyph, drawn the first time it is asked
 * for. Pictures are packed from left to right on shelves, each shelf as high as its tallest glyph.
 * Every edge first leaves distances and winding steps in a scratch grid, which is then summed row
 * by row into bytes. References from Find last until BeginFrame empties a full atlas.
 */
#include "engine/ui/glyph_atlas.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace Engine {
namespace {

constexpr float SPREAD_TEXELS = GlyphAtlas::SPREAD * GlyphAtlas::TEXELS_PER_EM;

struct Sample {
    // Starting at the limit caps the distance, so texels beyond the spread end up at exactly 0 or
    // 1.
    float distanceSquared = SPREAD_TEXELS * SPREAD_TEXELS;
    int windingStep = 0;  // summed along a row, it tells inside from outside
};

// `from` and `to` are in texels, with texel centres on whole numbers.
void MeasureEdge(glm::vec2 from, glm::vec2 to, glm::ivec2 size, std::vector<Sample>& samples) {
    const glm::vec2 along = to - from;
    const float inverseLengthSquared = 1 / std::max(glm::dot(along, along), 1e-12f);
    const glm::ivec2 first = glm::max(glm::ivec2(glm::min(from, to) - SPREAD_TEXELS), 0);
    const glm::ivec2 last = glm::min(glm::ivec2(glm::max(from, to) + SPREAD_TEXELS), size - 1);
    for (int y = first.y; y <= last.y; ++y) {
        Sample* row = &samples[static_cast<size_t>(y) * size.x];
        const float height = static_cast<float>(y);
        for (int x = first.x; x <= last.x; ++x) {
            const glm::vec2 offset = glm::vec2(x, y) - from;
            // The clamp keeps the nearest point on the edge itself, not on the line that continues
            // it.
            const glm::vec2 gap = offset - along * std::clamp(glm::dot(offset, along) * inverseLengthSquared, 0.f, 1.f);
            row[x].distanceSquared = std::min(row[x].distanceSquared, glm::dot(gap, gap));
        }
        // Only one end counts as on the row, so a corner is not crossed twice: at height 3, the
        // edge from 1 to 3 is skipped and the one from 3 to 5 counts. Level edges never pass,
        // which keeps the division below from zero.
        if ((from.y <= height) != (to.y <= height)) {
            const float crossing = from.x + along.x * (height - from.y) / along.y;
            // The step goes to the first texel at or after the crossing: 4.2 marks texel 5.
            row[static_cast<int>(std::ceil(crossing))].windingStep += along.y > 0 ? 1 : -1;
        }
    }
}

}

const GlyphAtlas::Glyph& GlyphAtlas::Find(Font& font, uint32_t index) {
    const auto [entry, isNew] = _glyphs.try_emplace({&font, index});
    // A blank returned for lack of room is stored as well, so the glyph is not tried again before
    // the atlas is emptied.
    if (isNew) entry->second = Draw(font.Outline(index));
    return entry->second;
}

void GlyphAtlas::BeginFrame() {
    if (!_isFull) return;
    const uint32_t version = _version;
    *this = {};
    // The reset would set the number back to zero, and a later picture could then carry a number
    // already seen.
    _version = version + 1;
}

GlyphAtlas::Glyph GlyphAtlas::Draw(std::span<const OutlineEdge> edges) {
    if (edges.empty()) return {};
    Glyph glyph{edges.front().from, edges.front().from};
    for (const auto& edge : edges) {
        glyph.min = glm::min(glyph.min, edge.to);
        glyph.max = glm::max(glyph.max, edge.to);
    }

    // A whole number, so that glyph texels fall on atlas texels.
    const glm::vec2 corner = glm::floor(glyph.min * TEXELS_PER_EM - SPREAD_TEXELS) - 1.0f;
    const glm::ivec2 size(glm::ceil(glyph.max * TEXELS_PER_EM + SPREAD_TEXELS) - corner + 2.0f);
    if (_cursor.x + size.x > SIZE) {
        _cursor = {0, _cursor.y + _shelfHeight};
        _shelfHeight = 0;
    }
    if (_cursor.y + size.y > SIZE) {
        _isFull = true;
        return {};
    }
    _shelfHeight = std::max(_shelfHeight, size.y);
    // Rows have a fixed width, so growing leaves the glyphs already drawn in place.
    _texels.resize((static_cast<size_t>(_cursor.y) + _shelfHeight) * SIZE);

    std::vector<Sample> samples(static_cast<size_t>(size.x * size.y));
    for (const auto& edge : edges) {
        MeasureEdge(edge.from * TEXELS_PER_EM - corner, edge.to * TEXELS_PER_EM - corner, size, samples);
    }
    for (int y = 0; y < size.y; ++y) {
        int winding = 0;
        for (int x = 0; x < size.x; ++x) {
            const Sample& sample = samples[static_cast<size_t>(y) * size.x + x];
            winding += sample.windingStep;
            // Any winding but zero is inside, so overlapping contours stay filled. Six texels
            // inside gives 0.5, stored as 191.
            const float depth = std::sqrt(sample.distanceSquared) / SPREAD_TEXELS * (winding != 0 ? 1.0f : -1.0f);
            _texels[(static_cast<size_t>(_cursor.y) + y) * SIZE + _cursor.x + x] =
                static_cast<uint8_t>(std::lround((depth + 1) / 2 * UINT8_MAX));
        }
    }

    // The half reaches the texel's centre, where the distance was measured.
    glyph.uvAtOrigin = (glm::vec2(_cursor) + 0.5f - corner) / static_cast<float>(SIZE);
    _cursor.x += size.x;
    ++_version;
    return glyph;
}

}
