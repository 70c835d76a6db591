#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <utility>
#include <vector>

#include "engine/ui/font.h"

namespace Engine {

// Glyphs as signed distances to their outline, so that one picture is sharp at any size and can be outlined.
// A texel of 0.5 lies on the outline; 1 is SPREAD inside it and 0 is SPREAD outside. Row 0 is at v = 0.
class GlyphAtlas {
public:
    static constexpr int SIZE = 2048;
    static constexpr float TEXELS_PER_EM = 72;
    static constexpr float SPREAD = 12 / TEXELS_PER_EM;  // ems; outlines and shadows cannot be wider

    struct Glyph {
        glm::vec2 min{0}, max{0};  // the ink's bounds in ems; equal for a blank
        glm::vec2 uvAtOrigin{0};

        glm::vec2 UvAt(glm::vec2 ems) const { return uvAtOrigin + ems * (TEXELS_PER_EM / SIZE); }
    };

    // Draws the glyph on first use. When there is no room it comes back blank until the next frame.
    const Glyph& Find(Font& font, uint32_t index);

    // Starts afresh if the last frame ran out of room.
    void BeginFrame();

    // The rows in use, and a number that changes whenever they do.
    std::span<const uint8_t> Texels() const { return _texels; }
    uint32_t Version() const { return _version; }

private:
    Glyph Draw(std::span<const OutlineEdge> edges);

    std::map<std::pair<const Font*, uint32_t>, Glyph> _glyphs;
    std::vector<uint8_t> _texels;
    glm::ivec2 _cursor{0};
    int _shelfHeight = 0;
    uint32_t _version = 0;
    bool _isFull = false;
};

}
