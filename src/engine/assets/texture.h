#pragma once

#include <string>

#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace Engine {

// Describes a picture. Its pixels are read when the renderer first needs them.
struct Texture : Trackable {
    std::string name;
    std::string path;
    int width = 0;
    int height = 0;

    // It is a RenderTexture, and has no file.
    bool isRendered = false;
};

// A rectangle of a texture, in pixels with y up.
struct Sprite {
    // The last part of its asset name.
    std::string name;
    const Texture* texture = nullptr;
    Rect rect;
};

}
