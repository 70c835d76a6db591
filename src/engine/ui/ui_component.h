#pragma once

#include <optional>

#include "engine/ui/ui_rect.h"

namespace Engine {

class DrawList;

// A part of a UI object. The UI steps it only while it is in view, so what is scrolled away costs nothing.
class UiComponent : public Component {
public:
    // Added to the object if it has none.
    UiRect& GetRect() const;

    // Once a frame, before the object's children are placed; `seconds` is unscaled.
    virtual void Refresh(const UiPlacement& /*placement*/, float /*seconds*/) {}
    // Changes what the object and its children inherit.
    virtual void Affect(UiPlacement& /*placement*/) const {}
    virtual void Draw(DrawList& /*list*/, const UiPlacement& /*placement*/) {}

    // The size of what it holds, for rectangles that fit their content.
    virtual std::optional<float> ContentWidth() { return std::nullopt; }
    virtual std::optional<float> ContentHeight(float /*width*/) { return std::nullopt; }
    virtual bool PlacesChildren() const { return false; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    mutable UiRect* _rect = nullptr;
};

class Graphic : public UiComponent {
public:
    Color color{1, 1, 1, 1};
};

}
