/*
 * Breaks shaped glyphs into lines and cuts them to fit. Shape comes first, then Break, which
 * rebuilds the lines, then Truncate, which shortens them in place. Lines refer to glyphs by index,
 * so a new Shape needs a new Break.
 */
#include "engine/ui/paragraph.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr size_t RESERVED_GLYPHS = 16;

// Stands for the space before a dash, which ties the dash to its word: no line begins with one.
constexpr char TIED_SPACE = '_';

}

void Paragraph::Shape(Font& font, std::string_view text, bool evenDigits) {
    _glyphs.reserve(RESERVED_GLYPHS);
    _firstBytes.reserve(RESERVED_GLYPHS);
    font.Shape(text, evenDigits, _glyphs);
    _firstBytes.clear();
    for (const auto& glyph : _glyphs) {
        const std::string_view rest = text.substr(glyph.textOffset);
        _firstBytes.push_back(rest.starts_with(" —") ? TIED_SPACE : rest.front());
    }
}

bool Paragraph::Break(float maxWidth) {
    _lines.clear();
    bool keptWordsWhole = true;
    size_t begin = 0;
    size_t wordBegin = 0;
    float width = 0;
    float wordWidth = 0;
    for (size_t i = 0; i < _glyphs.size(); ++i) {
        const char byte = _firstBytes[i];
        if (byte == '\n') {
            AddLine(begin, i);
            begin = wordBegin = i + 1;
            width = wordWidth = 0;
            continue;
        }
        const float advance = _glyphs[i].advance;
        // Spaces may overhang, and `i > begin` keeps a line from wrapping before it has a glyph.
        // This loops because a word moved to a new line may still not fit with this glyph, and
        // then has to be split.
        while (byte != ' ' && i > begin && width + advance > maxWidth) {
            // The word fills the line from its start: at a width of 3, "abcde" in glyphs of 1
            // splits into "abc" and "de".
            if (wordBegin == begin) {
                keptWordsWhole = false;
                wordBegin = i;
                wordWidth = 0;
            }
            AddLine(begin, wordBegin);
            begin = wordBegin;
            width = wordWidth;
        }
        width += advance;
        wordWidth += advance;
        if (byte == ' ' || byte == '-') {
            wordBegin = i + 1;
            wordWidth = 0;
        }
    }
    // Runs for an empty text too, which gives one empty line.
    AddLine(begin, _glyphs.size());
    return keptWordsWhole;
}

void Paragraph::AddLine(size_t begin, size_t end) {
    while (end > begin && _firstBytes[end - 1] == ' ') --end;
    Line line{begin, end};
    for (size_t i = begin; i < end; ++i) line.width += _glyphs[i].advance;
    _lines.push_back(line);
}

void Paragraph::Truncate(float maxWidth, size_t maxLines, float ellipsisWidth) {
    if (_lines.size() > maxLines) {
        _lines.resize(maxLines);
        _lines.back().hasEllipsis = true;
    }
    for (Line& line : _lines) {
        line.hasEllipsis = line.hasEllipsis || line.width > maxWidth;
        if (!line.hasEllipsis) continue;
        line.width += ellipsisWidth;
        // Ten glyphs of 1 at a width of 10 grow to 11 with an ellipsis of 1, then lose one glyph.
        // Spaces left before the ellipsis go too.
        while (line.end > line.begin && (line.width > maxWidth || _firstBytes[line.end - 1] == ' ')) {
            line.width -= _glyphs[--line.end].advance;
        }
    }
}

float Paragraph::Width() const {
    float width = 0;
    for (const Line& line : _lines) width = std::max(width, line.width);
    return width;
}

}
