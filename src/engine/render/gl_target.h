#pragma once

namespace Engine {

// An off-screen picture with a depth buffer, for drawing the world below the screen's size or multisampled.
class GlTarget {
public:
    // `samples` is 0 for none.
    GlTarget(int width, int height, int samples);
    GlTarget(const GlTarget&) = delete;
    GlTarget& operator=(const GlTarget&) = delete;
    ~GlTarget();

    bool Matches(int width, int height, int samples) const;
    void Bind() const;
    unsigned Framebuffer() const { return _framebuffer; }
    // Stretches the picture over the default framebuffer, which it leaves bound.
    void CopyToScreen(int screenWidth, int screenHeight) const;

private:
    unsigned AddStorage(unsigned attachment, unsigned format, int samples) const;

    int _width;
    int _height;
    int _samples;
    unsigned _framebuffer = 0;
    unsigned _color = 0;
    unsigned _depth = 0;
    unsigned _resolvedFramebuffer = 0;
    unsigned _resolvedColor = 0;
};

}
