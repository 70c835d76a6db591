#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/ui/font.h"

namespace Engine {

// A shaped text broken into lines. Widths are in ems. Its buffers are reused, so a changing counter allocates nothing.
class Paragraph {
public:
    struct Line {
        size_t begin = 0, end = 0;  // glyphs
        float width = 0;            // with the ellipsis, if any
        bool hasEllipsis = false;
    };

    void Shape(Font& font, std::string_view text, bool evenDigits);

    // Breaks at line feeds, then after spaces and hyphens. Returns false if a word had to be split.
    bool Break(float maxWidth);

    // Drops the lines beyond `maxLines` and ends in an ellipsis whatever was cut or is too wide.
    void Truncate(float maxWidth, size_t maxLines, float ellipsisWidth);

    std::span<const ShapedGlyph> Glyphs() const { return _glyphs; }
    std::span<const Line> Lines() const { return _lines; }
    float Width() const;

private:
    void AddLine(size_t begin, size_t end);

    std::vector<ShapedGlyph> _glyphs;
    std::vector<char> _firstBytes;  // of each glyph's character: enough to know a place to break
    std::vector<Line> _lines;
};

}
