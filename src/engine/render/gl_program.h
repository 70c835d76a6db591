#pragma once

#include <string_view>

namespace Engine {

class Assets;

// A linked pair of shaders, `assets/shaders/NAME.vert` and `NAME.frag`. The files carry no version line: it is
// added here to suit the context, followed by one `#define` if a variant is named. They may `#include "file"`.
// Like every Gl* class it needs a current context for its whole life.
class GlProgram {
public:
    // Where the View block of view.glsl is bound.
    static constexpr unsigned VIEW_BINDING = 0;

    // Throws with the compiler's log when the shaders are missing or wrong.
    GlProgram(const Assets& assets, std::string_view name, std::string_view variant = {});
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();

    void Use() const;
    // -1, which OpenGL ignores, when this variant has no such uniform. Look it up once, not every frame.
    int Uniform(const char* name) const;
    // Ties a sampler uniform to a texture unit for good. Leaves the program in use.
    void SetSampler(const char* name, int unit) const;

private:
    unsigned _id = 0;
};

}
