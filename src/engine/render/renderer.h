#pragma once

#include <memory>

#include "engine/render/bitmap.h"

namespace Engine {

class World;

// Draws a world's cameras and interface to the screen. It only reads the scene, and needs a current OpenGL context for
// its whole life.
class Renderer {
public:
    // Compiles every shader. Like Draw, it throws when a file is missing.
    explicit Renderer(World& world);
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    void Draw();

    // What was last drawn; call it before the frame is presented.
    Bitmap ReadPixels() const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

}
