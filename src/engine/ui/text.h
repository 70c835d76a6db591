#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/ui/paragraph.h"
#include "engine/ui/ui_component.h"

namespace Engine {

enum class FontWeight { Bold, Black };

// Start is left, or top.
enum class Align { Start, Center, End };

// Lengths are in canvas units.
struct TextStyle {
    float size = 28;
    // A text that does not fit shrinks down to this (0: not at all), and then ends in an ellipsis.
    float minSize = 0;
    FontWeight weight = FontWeight::Bold;
    Align horizontal = Align::Start;
    Align vertical = Align::Center;
    bool wraps = false;
    bool evenDigits = false;   // for running counters
    float lineHeight = 1.25f;  // times the size
    float outlineWidth = 0;    // at most an eighth of the size
    Color outlineColor{0, 0, 0, 1};
    Vec2 shadowOffset{0};
    Color shadowColor{0, 0, 0, 0};
};

// UTF-8 text that never leaves its rectangle.
class Text : public Graphic {
public:
    TextStyle style;

    const std::string& GetText() const { return _text; }
    void SetText(std::string_view text);

    // SetText(fmt::format(...)) that allocates nothing for a short text.
    template <class... Args>
    void Format(fmt::format_string<const Args&...> format, const Args&... args) {
        char buffer[256];
        const size_t size = fmt::format_to_n(buffer, sizeof buffer, format, args...).size;
        if (size <= sizeof buffer) return SetText({buffer, size});
        SetText(fmt::format(format, args...));
    }

    // As it is shown in the present rectangle.
    float ShownSize();
    size_t ShownLineCount();
    bool IsTruncated();

    // For editing one unshrunk line: between a byte offset and the distance from the line's start.
    float DistanceTo(size_t offset);
    size_t OffsetNearest(float distance);

    std::optional<float> ContentWidth() override;
    std::optional<float> ContentHeight(float width) override;
    void Draw(DrawList& list, const UiPlacement& placement) override;

private:
    struct Fitting {
        Vec2 box{-1};
        float size = 0, minSize = 0, lineHeight = 0;
        bool wraps = false;

        bool operator==(const Fitting&) const = default;
    };
    struct Ink;

    void Shape();
    void FitInto(Vec2 box);
    void DrawInk(DrawList& list, const UiPlacement& placement, const Ink& ink);

    std::string _text;
    Paragraph _paragraph;
    Font* _font = nullptr;  // null while the text needs shaping
    FontWeight _shapedWeight = FontWeight::Bold;
    bool _shapedEvenDigits = false;
    float _naturalWidth = 0;   // ems
    float _measuredWidth = 0;  // ems; the width at which the text has _measuredLines
    size_t _measuredLines = 0;
    Fitting _fitting;
    float _shownSize = 0;
};

}
