#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace Engine {

// Font measures are in ems, y up from the baseline, so one shaping serves every size.
struct ShapedGlyph {
    uint32_t index = 0;
    uint32_t textOffset = 0;  // the byte of the text that the glyph stands for
    float advance = 0;
    glm::vec2 offset{0};
};

struct OutlineEdge {
    glm::vec2 from, to;
};

class Font {
public:
    // Throws when the file is missing or is not a font.
    explicit Font(const std::filesystem::path& file);
    ~Font();

    // Replaces `glyphs`. Even digits all have one width, so that a running counter does not shake.
    void Shape(std::string_view text, bool evenDigits, std::vector<ShapedGlyph>& glyphs);

    // The glyph's closed contours, with curves cut into straight edges.
    std::vector<OutlineEdge> Outline(uint32_t glyph);

    const ShapedGlyph& Ellipsis() const { return _ellipsis; }
    float CapHeight() const { return _capHeight; }

private:
    struct Libraries;
    std::unique_ptr<Libraries> _libraries;
    ShapedGlyph _ellipsis;
    float _capHeight = 0;
};

}
