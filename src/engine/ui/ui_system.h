#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "engine/scene/world.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/glyph_atlas.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/text.h"

namespace Engine {

class Canvas;
class InputField;

// Routes input to the canvases, lays them out, and lists what to draw. It needs no graphics device.
class UiSystem : public System {
public:
    explicit UiSystem(World& world) : _world(world), _pointers(*this) {}

    Vec2 ScreenSize() const;
    // Pixels per canvas unit, and the screen's size in those units.
    float ScaleFactor() const;
    Vec2 CanvasSize() const { return ScreenSize() / ScaleFactor(); }
    UiPlacement ScreenPlacement() const;

    // The nearest object that takes the pointer at a pixel.
    Object* HitTest(Vec2 pixel);

    // Valid until the next call.
    const DrawList& BuildDrawList();

    // The canvases that show, back to front. Valid until the next call.
    std::span<Canvas* const> ShownCanvases();
    void AddCanvas(Canvas& canvas);

    // The field that has the keyboard.
    InputField* FocusedField() const { return _focused.Get(); }
    void SetFocusedField(InputField* field);

    Font& GetFont(FontWeight weight);
    GlyphAtlas& Atlas() { return _atlas; }

    void OnPhase(FramePhase phase) override;

private:
    void RouteInput();
    void LayOut();

    World& _world;
    PointerRouter _pointers;
    std::vector<Handle<Canvas>> _canvases;
    std::vector<Canvas*> _shown;
    std::vector<Canvas*> _beingLaidOut;
    Handle<InputField> _focused;
    std::array<std::unique_ptr<Font>, 2> _fonts;
    GlyphAtlas _atlas;
    DrawList _drawList;
};

}
