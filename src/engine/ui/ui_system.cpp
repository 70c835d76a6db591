/*
 * Runs the UI through a frame: input is routed in the Pointers phase, canvases are laid out in the
 * Layout phase, and the draw list is built when asked for. Hit testing, layout and drawing start
 * from the same sorted list of shown canvases and hand each root rectangle to UiTree. That list
 * lives in one buffer, which ShownCanvases refills on each call.
 */
#include "engine/ui/ui_system.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/ui_tree.h"

namespace Engine {

Vec2 UiSystem::ScreenSize() const {
    return _world.Get<Screen>().Size();
}

float UiSystem::ScaleFactor() const {
    const Vec2 scales = ScreenSize() / Canvas::REFERENCE_SIZE;
    // The smaller ratio keeps the whole reference area on the screen. With a reference of 1000 by
    // 500 and a screen of 2000 by 750, the ratios are 2 and 1.5; the factor is 1.5 and the canvas
    // is about 1333 by 500 units.
    return std::min(scales.x, scales.y);
}

UiPlacement UiSystem::ScreenPlacement() const {
    UiPlacement placement;
    placement.toScreen[0].x = placement.toScreen[1].y = ScaleFactor();
    placement.local = Rect::FromMinMax(Vec2(0), CanvasSize());
    placement.clip = Rect::FromMinMax(Vec2(0), ScreenSize());
    return placement;
}

std::span<Canvas* const> UiSystem::ShownCanvases() {
    // Dead handles go first, because the loop below dereferences each one without a test.
    std::erase_if(_canvases, [](const Handle<Canvas>& canvas) { return !canvas; });
    _shown.clear();
    for (const Handle<Canvas>& canvas : _canvases) {
        if (!canvas->IsActiveAndEnabled()) continue;
        // upper_bound inserts after equal orders, so ties keep the order in which they were added:
        // A, B, C with orders 0, 5, 0 give A, C, B.
        _shown.insert(std::ranges::upper_bound(_shown, canvas->sortOrder, {}, &Canvas::sortOrder), canvas.Get());
    }
    return _shown;
}

void UiSystem::AddCanvas(Canvas& canvas) {
    _canvases.emplace_back(&canvas);
}

Object* UiSystem::HitTest(Vec2 pixel) {
    Object* hit = nullptr;
    for (Canvas* canvas : ShownCanvases()) {
        UiTree::Visit(canvas->GetRect(), [&](UiRect& rect, const UiPlacement& placement) {
            // The walk goes back to front, so a later hit overwrites an earlier one and the last
            // is the nearest.
            if (IsHit(rect, placement, pixel)) hit = &rect.GetObject();
            return placement.takesPointer && placement.clip.Contains(pixel);
        });
    }
    return hit;
}

const DrawList& UiSystem::BuildDrawList() {
    _atlas.BeginFrame();
    _drawList.Reset(ScreenSize());
    for (Canvas* canvas : ShownCanvases()) UiTree::Draw(canvas->GetRect(), _drawList);
    return _drawList;
}

void UiSystem::SetFocusedField(InputField* field) {
    _focused = field;
    _world.Get<Input>().SetTextEntryOn(field != nullptr);
}

Font& UiSystem::GetFont(FontWeight weight) {
    // One slot per weight, indexed by the enum's value: a third weight would need a longer array.
    auto& font = _fonts[static_cast<size_t>(weight)];
    if (!font) {
        const char* file = weight == FontWeight::Black ? "fonts/Inter-Black.otf" : "fonts/Inter-Bold.otf";
        font = std::make_unique<Font>(_world.Get<Assets>().PathOf(file));

        // A counter must not stop a match to draw a digit that it has not shown before.
        std::vector<ShapedGlyph> digits;
        font->Shape("0123456789", true, digits);
        for (const ShapedGlyph& digit : digits) _atlas.Find(*font, digit.index);
    }
    return *font;
}

void UiSystem::OnPhase(FramePhase phase) {
    if (phase == FramePhase::Pointers) RouteInput();
    if (phase == FramePhase::Layout) LayOut();
}

void UiSystem::RouteInput() {
    const Input& input = _world.Get<Input>();
    for (const InputEvent& event : input.Events()) {
        Log::Guard([&] {
            if (const auto* pointer = std::get_if<PointerEvent>(&event)) _pointers.Route(*pointer);
            if (const auto* wheel = std::get_if<WheelEvent>(&event); wheel && !input.IsCursorLocked()) {
                _pointers.Scroll(input.MousePosition(), wheel->notches);
            }
            // Read again for each event, so keys that follow a change of focus in the same frame
            // reach the new field.
            if (!_focused) return;
            if (const auto* key = std::get_if<KeyEvent>(&event); key && key->isDown) _focused->OnKey(key->key);
            if (const auto* text = std::get_if<TextEvent>(&event)) _focused->OnText(text->text);
        });
    }
    _pointers.FollowScene(input.IsCursorLocked());
}

void UiSystem::LayOut() {
    const auto shown = ShownCanvases();
    // A copy, because size listeners and parts run during layout and may call ShownCanvases, which
    // would refill the buffer under this loop.
    _beingLaidOut.assign(shown.begin(), shown.end());
    for (Canvas* canvas : _beingLaidOut) UiTree::LayOut(canvas->GetRect(), _world.GetClock().UnscaledDeltaTime());
}

}
