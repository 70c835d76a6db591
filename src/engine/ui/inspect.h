#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace Engine {

class World;

// A UI object as the player sees it, for tools that play the game.
struct UiSighting {
    std::string name;
    std::string text;  // empty unless the object itself shows one
    Rect bounds;       // the part in view, in pixels with y up; aim at its centre
    // The object itself takes presses.
    bool isButton = false;
    // It is a button, or lies on one as a caption does.
    bool isClickable = false;
    // A press at its centre would reach it: nothing covers it, and it is not switched off.
    bool isReachable = false;
};

// Every active object that is in view and not transparent, back to front. What lies behind an opaque full-screen
// image is left out.
std::vector<UiSighting> InspectUi(World& world);

}
