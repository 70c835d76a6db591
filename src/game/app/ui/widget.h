#pragma once

#include <functional>
#include <string>
#include <type_traits>

#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "game/app/ui/theme.h"

namespace Orvandel {

namespace Anchor {
inline const Engine::Vec2 TOP_LEFT{0, 1}, TOP{0.5f, 1}, TOP_RIGHT{1, 1};
inline const Engine::Vec2 LEFT{0, 0.5f}, CENTER{0.5f, 0.5f}, RIGHT{1, 0.5f};
inline const Engine::Vec2 BOTTOM_LEFT{0, 0}, BOTTOM{0.5f, 0}, BOTTOM_RIGHT{1, 0};
}

// A UI object while a screen is being built, together with its main `Part`. It is a cheap value that converts to
// Widget, Part*, Part& and Handle<Part>, so `view.title = kit.Title(page, "Игры").At(Anchor::TOP_LEFT);` works.
template <class Part>
class WidgetOf {
    using Insets = Engine::Insets;
    using Self = WidgetOf;

public:
    WidgetOf(Engine::UiRect& rect, Part& part) : _rect(&rect), _part(&part) {}
    WidgetOf(Engine::UiRect& rect) requires std::is_same_v<Part, Engine::UiRect> : WidgetOf(rect, rect) {}
    WidgetOf(Engine::Object& object) requires std::is_same_v<Part, Engine::UiRect>
        : WidgetOf(object.Get<Engine::UiRect>() ? *object.Get<Engine::UiRect>() : object.Add<Engine::UiRect>()) {}
    template <class Other>
    WidgetOf(const WidgetOf<Other>& other) requires std::is_same_v<Part, Engine::UiRect> : WidgetOf(other.GetRect()) {}

    Engine::UiRect& GetRect() const { return *_rect; }
    Engine::Object& GetObject() const { return _rect->GetObject(); }
    Part* Get() const { return _part; }
    Part* operator->() const { return _part; }
    Part& operator*() const { return *_part; }
    operator Part*() const { return _part; }
    operator Part&() const { return *_part; }
    operator Engine::Handle<Part>() const { return _part; }

    // An empty child, 100 by 100 in the centre.
    WidgetOf<Engine::UiRect> Child(std::string name) const { return GetObject().CreateChild(std::move(name)); }

    template <class T, class... Args>
    T& Add(Args&&... args) const {
        return GetObject().template Add<T>(std::forward<Args>(args)...);
    }

    // The object's component of that type, added if it has none.
    template <class T>
    T& Ensure() const {
        T* existing = GetObject().template Get<T>();
        return existing ? *existing : Add<T>();
    }

    Self Named(std::string name) const {
        GetObject().SetName(std::move(name));
        return *this;
    }
    Self Hidden() const {
        GetObject().SetActive(false);
        return *this;
    }
    Self Blocking(bool blocks = true) const {
        _rect->blocksPointer = blocks;
        return *this;
    }
    Self Clipped() const {
        _rect->clipsChildren = true;
        return *this;
    }

    // Size. Texts, buttons, prices and badges fit their content until they are given one.
    Self Width(float width) const {
        _rect->sizeDelta.x = width;
        return FitWidth(false);
    }
    Self Height(float height) const {
        _rect->sizeDelta.y = height;
        return FitHeight(false);
    }
    Self Size(float width, float height) const { return Width(width).Height(height); }
    Self Size(float side) const { return Size(side, side); }
    Self FitWidth(bool fits = true) const {
        _rect->fitsWidth = fits;
        return *this;
    }
    Self FitHeight(bool fits = true) const {
        _rect->fitsHeight = fits;
        return *this;
    }

    // Place, in a parent without a layout. `At` puts the same point of this widget on the parent's anchor, then
    // moves it right by x and up by y. Insets are (all), (horizontal, vertical) or (left, top, right, bottom).
    Self At(Engine::Vec2 anchor, float x = 0, float y = 0) const {
        _rect->Pin(anchor, {x, y});
        return *this;
    }
    Self Pivot(Engine::Vec2 pivot) const {
        _rect->pivot = pivot;
        return *this;
    }
    Self Fill(Insets insets = {}) const {
        _rect->Stretch(insets);
        return *this;
    }
    Self Span(Engine::Vec2 min, Engine::Vec2 max, Insets insets = {}) const {
        _rect->Stretch(min, max, insets);
        return *this;
    }
    // A strip along one edge.
    Self DockTop(float height, Insets insets = {}) const {
        return Pivot(Anchor::TOP)
            .Span({0, 1}, {1, 1}, {insets.left, insets.top, insets.right, -insets.top - height})
            .FitHeight(false);
    }
    Self DockBottom(float height, Insets insets = {}) const {
        return Pivot(Anchor::BOTTOM)
            .Span({0, 0}, {1, 0}, {insets.left, -insets.bottom - height, insets.right, insets.bottom})
            .FitHeight(false);
    }
    Self DockLeft(float width, Insets insets = {}) const {
        return Pivot(Anchor::LEFT)
            .Span({0, 0}, {0, 1}, {insets.left, insets.top, -insets.left - width, insets.bottom})
            .FitWidth(false);
    }
    Self DockRight(float width, Insets insets = {}) const {
        return Pivot(Anchor::RIGHT)
            .Span({1, 0}, {1, 1}, {-insets.right - width, insets.top, insets.right, insets.bottom})
            .FitWidth(false);
    }

    // Place, in a row or column: take a share of the free length, or stay out of the layout.
    Self Flex(float share = 1) const {
        _rect->flex = share;
        return *this;
    }
    Self Floating() const {
        _rect->ignoresLayout = true;
        return *this;
    }

    // Lay out the children. A row centres them vertically; a column gives them its whole width.
    Self Row(float spacing = Theme::GAP, Insets padding = {}) const {
        return Stack(Engine::Axis::Horizontal, spacing, padding);
    }
    Self Column(float spacing = Theme::GAP, Insets padding = {}) const {
        return Stack(Engine::Axis::Vertical, spacing, padding).StretchAcross();
    }
    Self Along(Engine::Align align) const {
        Layout().along = align;
        return *this;
    }
    Self Across(Engine::Align align) const {
        Layout().across = align;
        return StretchAcross(false);
    }
    Self StretchAcross(bool stretches = true) const {
        Layout().stretchesAcross = stretches;
        return *this;
    }

    // Texts and images.
    Self Tint(Engine::Color color) const {
        _part->color = color;
        return *this;
    }

    // Texts.
    Self FontSize(float size) const {
        _part->style.size = size;
        return *this;
    }
    Self Centered() const {
        _part->style.horizontal = Engine::Align::Center;
        return *this;
    }
    Self RightAligned() const {
        _part->style.horizontal = Engine::Align::End;
        return *this;
    }
    Self TopAligned() const {
        _part->style.vertical = Engine::Align::Start;
        return *this;
    }
    Self Wrapped() const {
        _part->style.wraps = true;
        return *this;
    }
    // Readable over the 3D view. Set the size first.
    Self Outlined() const {
        Engine::TextStyle& style = _part->style;
        style.outlineWidth = style.size * OUTLINE_SHARE;
        style.outlineColor = Theme::GROUND;
        style.shadowOffset = {0, -style.outlineWidth};
        style.shadowColor = Theme::SHADOW;
        return *this;
    }

    // Images.
    Self Rounded(float radius = Engine::Image::ROUND) const {
        _part->cornerRadius = radius;
        return *this;
    }
    Self Border(Engine::Color color, float width = Theme::BORDER) const {
        _part->borderColor = color;
        _part->borderWidth = width;
        return *this;
    }
    Self Glow(Engine::Color color, Engine::Vec2 center = Anchor::CENTER,
              Engine::Vec2 radius = Engine::Vec2(0.5f)) const {
        _part->glow = {color, center, radius};
        return *this;
    }
    Self Cropped() const {
        _part->aspect = Engine::ImageAspect::Crop;
        return *this;
    }

    // Buttons.
    Self OnClick(std::function<void()> action) const {
        _part->Clicked.Listen(*_part, std::move(action));
        return *this;
    }
    template <class Owner, class Method>
    Self OnClick(Owner& owner, Method method) const {
        _part->Clicked.Listen(owner, [&owner, method] { std::invoke(method, owner); });
        return *this;
    }

private:
    static constexpr float OUTLINE_SHARE = 0.06f;  // of the font size

    Engine::StackLayout& Layout() const { return Ensure<Engine::StackLayout>(); }

    Self Stack(Engine::Axis axis, float spacing, Insets padding) const {
        Layout().axis = axis;
        Layout().spacing = spacing;
        Layout().padding = padding;
        return *this;
    }

    Engine::UiRect* _rect;
    Part* _part;
};

using Widget = WidgetOf<Engine::UiRect>;

}
