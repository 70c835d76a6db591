/*
 * Shapes a string, breaks it into lines, finds a size at which it fits its rectangle and draws it
 * in up to three passes. Measuring and fitting break the same paragraph, and each remembers its
 * last input to avoid repeated work. A measurement at a new width therefore clears the fitting,
 * and whatever reads the shown lines calls FitInto first. Widths in the paragraph are in ems and
 * become canvas units when multiplied by a size.
 */
#include "engine/ui/text.h"

#include "engine/scene/world.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_math.h"
#include "engine/ui/ui_system.h"

namespace Engine {
namespace {

constexpr size_t RESERVED_BYTES = 31;
constexpr float SHRINK_STEP = 0.95f;
// Ems of slack, so that rounding never cuts a text that was given exactly the room it asked for.
constexpr float WIDTH_SLACK = 0.02f;
// A line box has air above and below its letters; this share of it may hang out of the rectangle.
constexpr float LINE_SLACK = 0.2f;

}

// One pass over the glyphs: the shadow, the outline or the letters.
struct Text::Ink {
    Color color;
    Vec2 offset{0};
    float thickening = 0;
    float blur = 0;
};

void Text::SetText(std::string_view text) {
    // Setting the same text every frame costs only this comparison.
    if (text == _text) return;
    _text.assign(text);
    _text.reserve(RESERVED_BYTES);
    _font = nullptr;
}

void Text::Shape() {
    // The size is not checked here, because the shaped widths are in ems and hold for any size.
    if (_font && _shapedWeight == style.weight && _shapedEvenDigits == style.evenDigits) return;
    _font = &GetWorld().Get<UiSystem>().GetFont(style.weight);
    _shapedWeight = style.weight;
    _shapedEvenDigits = style.evenDigits;
    _paragraph.Shape(*_font, _text, style.evenDigits);
    // Without a width limit this yields the natural width, and it also serves as the first
    // measurement.
    _paragraph.Break(INFINITY);
    _naturalWidth = _paragraph.Width();
    _measuredWidth = INFINITY;
    _measuredLines = _paragraph.Lines().size();
    // The default box of -1 matches no real rectangle, so the next FitInto does its work.
    _fitting = {};
}

std::optional<float> Text::ContentWidth() {
    Shape();
    return _naturalWidth * style.size;
}

std::optional<float> Text::ContentHeight(float width) {
    Shape();
    // A width of 280 at size 28 is 10 ems, and 10.02 with the slack.
    const float ems = style.wraps ? width / style.size + WIDTH_SLACK : INFINITY;
    if (ems != _measuredWidth) {
        _paragraph.Break(ems);
        _measuredWidth = ems;
        // Kept as a number, since FitInto may break the paragraph differently afterwards.
        _measuredLines = _paragraph.Lines().size();
        _fitting = {};
    }
    return static_cast<float>(_measuredLines) * style.lineHeight * style.size;
}

void Text::FitInto(Vec2 box) {
    Shape();
    const Fitting fitting{box, style.size, style.minSize, style.lineHeight, style.wraps};
    if (fitting == _fitting) return;
    _fitting = fitting;

    // A minSize above the size has no effect.
    const float smallest = style.minSize > 0 ? std::min(style.minSize, style.size) : style.size;
    // Tries 28, 26.6, 25.27 and so on. The lower bound makes the last try exactly the smallest
    // size, where the loop must end.
    for (_shownSize = style.size;; _shownSize = std::max(smallest, _shownSize * SHRINK_STEP)) {
        const float maxWidth = box.x / _shownSize + WIDTH_SLACK;
        // At size 28 a line is 35 high. A box 30 high still takes one, as 30 / 35 + 0.2 is 1.06.
        const auto maxLines = static_cast<size_t>(std::max(0.0f, box.y / (_shownSize * style.lineHeight) + LINE_SLACK));
        const bool keptWordsWhole = _paragraph.Break(style.wraps ? maxWidth : INFINITY);
        if (keptWordsWhole && _paragraph.Width() <= maxWidth && _paragraph.Lines().size() <= maxLines) return;
        if (_shownSize <= smallest) {
            // One line remains even in a box too low for it.
            return _paragraph.Truncate(maxWidth, std::max<size_t>(maxLines, 1), _font->Ellipsis().advance);
        }
    }
}

float Text::ShownSize() {
    FitInto(GetRect().Size());
    return _shownSize;
}

size_t Text::ShownLineCount() {
    FitInto(GetRect().Size());
    return _paragraph.Lines().size();
}

bool Text::IsTruncated() {
    FitInto(GetRect().Size());
    return std::ranges::any_of(_paragraph.Lines(), &Paragraph::Line::hasEllipsis);
}

// Adds up the glyphs that begin before the offset, at the style's size and not the shrunk one.
float Text::DistanceTo(size_t offset) {
    Shape();
    float distance = 0;
    for (const ShapedGlyph& glyph : _paragraph.Glyphs()) {
        if (glyph.textOffset < offset) distance += glyph.advance * style.size;
    }
    return distance;
}

size_t Text::OffsetNearest(float distance) {
    Shape();
    for (const ShapedGlyph& glyph : _paragraph.Glyphs()) {
        // The middle of a glyph divides its two sides: on one 10 wide, a distance of 4 gives its
        // own offset and 6 that of the next.
        if (distance < glyph.advance * style.size / 2) return glyph.textOffset;
        distance -= glyph.advance * style.size;
    }
    return _text.size();
}

void Text::Draw(DrawList& list, const UiPlacement& placement) {
    // The negated comparisons also turn away NaN.
    if (_text.empty() || color.a <= 0 || !(style.size > 0) || !(placement.PixelsPerUnit() > 0)) return;
    // Tails of letters, outlines and shadows reach a little beyond the rectangle.
    const Vec2 overhang = Vec2(style.outlineWidth + style.size / 8) + glm::abs(style.shadowOffset);
    const Rect bounds = Intersection(placement.ScreenBounds(Grown(placement.local, overhang)), placement.clip);
    if (IsEmpty(bounds)) return;

    FitInto(placement.local.Size());
    list.Begin({.features = UiFeature::GLYPH, .clip = placement.clip}, bounds);
    // Later passes cover earlier ones, so the order is shadow, outline, letters.
    if (style.shadowColor.a > 0) {
        DrawInk(list, placement, {style.shadowColor, style.shadowOffset, style.outlineWidth, _shownSize / 10});
    }
    if (style.outlineWidth > 0) DrawInk(list, placement, {style.outlineColor, Vec2(0), style.outlineWidth});
    // Opaque here, because DrawInk multiplies every pass by the text's own alpha.
    DrawInk(list, placement, {Color{color.r, color.g, color.b, 1}});
}

void Text::DrawInk(DrawList& list, const UiPlacement& placement, const Ink& ink) {
    GlyphAtlas& atlas = GetWorld().Get<UiSystem>().Atlas();
    const float pixelsPerEm = _shownSize * placement.PixelsPerUnit();
    // The edge is at least one pixel wide: at 50 pixels an em, 0.02 ems.
    const float edgeWidth = std::max(1 / pixelsPerEm, ink.blur / _shownSize);  // ems, like the two below
    // Picks the smaller of the wanted thickening and the room that the atlas spread leaves beside
    // half the edge, but not less than 0.
    const float thickening = std::clamp(GlyphAtlas::SPREAD - edgeWidth / 2, 0.0f, ink.thickening / _shownSize);
    const float margin = std::min(thickening + edgeWidth / 2, GlyphAtlas::SPREAD);

    UiVertex shared;
    shared.color = Pack(ink.color, color.a * placement.alpha);
    shared.effect.x = std::max(2 * GlyphAtlas::SPREAD / edgeWidth, 1.0f);
    // No thickening gives 0.5, and one as wide as the spread would give 0.
    shared.effect.y = (1 - thickening / GlyphAtlas::SPREAD) / 2;

    Vec2 pen;
    const auto drawGlyph = [&](const ShapedGlyph& shaped) {
        const GlyphAtlas::Glyph& glyph = atlas.Find(*_font, shaped.index);
        // A glyph without an area, such as a space, only moves the pen.
        if (glyph.min != glyph.max) {
            const auto corners = CornersOf(Rect::FromMinMax(glyph.min - margin, glyph.max + margin));
            UiQuad quad;
            for (size_t i = 0; i < quad.size(); ++i) {
                quad[i] = shared;
                quad[i].position = placement.toScreen * Vec3(pen + (corners[i] + shaped.offset) * _shownSize, 1);
                quad[i].uv = glyph.UvAt(corners[i]);
            }
            list.Add(quad);
        }
        pen.x += shaped.advance * _shownSize;
    };

    const Rect box = placement.local;
    const float lineHeight = style.lineHeight * _shownSize;
    const float freeHeight = box.Size().y - lineHeight * static_cast<float>(_paragraph.Lines().size());
    // Capitals are centred in their line, so that a caption sits in the middle of its button.
    float baseline =
        box.Max().y - freeHeight * ShareOf(style.vertical) - (lineHeight + _font->CapHeight() * _shownSize) / 2;
    for (const Paragraph::Line& line : _paragraph.Lines()) {
        pen = {box.Min().x + (box.Size().x - line.width * _shownSize) * ShareOf(style.horizontal), baseline};
        // Puts the baseline on a whole pixel. Under rotation or perspective no such shift would
        // suit the whole line.
        if (placement.IsUpright()) {
            const float pixel = placement.ToScreen(pen).y;
            pen.y += (std::round(pixel) - pixel) / placement.toScreen[1].y;
        }
        // Added after the rounding, so that a shadow keeps its exact distance from the letters.
        pen += ink.offset;
        for (size_t i = line.begin; i < line.end; ++i) drawGlyph(_paragraph.Glyphs()[i]);
        if (line.hasEllipsis) drawGlyph(_font->Ellipsis());
        baseline -= lineHeight;
    }
}

}
