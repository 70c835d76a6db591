/*
 * Builds a bar from two unlit rectangles, a frame on the root and a fill on its child, and shows
 * health by resizing the fill alone.
 */
#include "game/match/effects/world_bar.h"

#include "game/app/ui/theme.h"
#include "game/vantor/hud/health_widgets.h"

namespace Orvandel {

using namespace Engine;

namespace {

constexpr float FRAME_SHARE = 0.5f;  // of the bar's height, both edges together
constexpr float FILL_LEAD = 0.04f;   // metres toward the camera, which keeps the two quads apart in the depth buffer

QuadRenderer& AddRectangle(Object& object, Vec2 size, Color color) {
    auto& quad = object.Add<QuadRenderer>();
    quad.size = size;
    quad.material.color = color;
    quad.material.lighting = 0;
    return quad;
}

}

void WorldBar::Show(int health, int maxHealth) {
    // A maximum below 1 counts as 1, which avoids a division by zero.
    _fill.size.x = _width * static_cast<float>(health) / static_cast<float>(std::max(maxHealth, 1));
    // Moves the centre by half of the lost width, so the left edge stays put: at width 2 and
    // health 25 of 100 the fill is 0.5 wide at x = -0.75, from -1 to -0.5.
    _fill.GetObject().SetLocalPosition({(_fill.size.x - _width) / 2, 0, -FILL_LEAD});
}

WorldBar& BuildWorldBar(Object& parent, Vec3 position, Vec2 size, Color color) {
    Object& root = parent.CreateChild("Health Bar");
    root.SetLocalPosition(position);
    root.Add<Vantor::UI::Health_Bar::Billboard_Health_Bar::BillBoard>();
    AddRectangle(root, size + size.y * FRAME_SHARE, Theme::GROUND);
    auto& bar = root.Add<WorldBar>(AddRectangle(root.CreateChild("Fill"), size, color));
    // Also gives the fill its lead over the frame, which only Show sets.
    bar.Show(1, 1);
    return bar;
}

}
