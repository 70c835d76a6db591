/*
 * Keeps an off-screen framebuffer with colour and depth storage, and copies its colour to the
 * default framebuffer. With multisampling, a second framebuffer without samples stands between the
 * two: the copy first resolves into it, then scales the result to the screen. Size and sample
 * count are fixed at construction, so a change in either, which Matches detects, calls for a new
 * target.
 */
#include "engine/render/gl_target.h"

#include <epoxy/gl.h>

namespace Engine {

GlTarget::GlTarget(int width, int height, int samples) : _width(width), _height(height), _samples(samples) {
    glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    _color = AddStorage(GL_COLOR_ATTACHMENT0, GL_RGBA8, samples);
    _depth = AddStorage(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, samples);
    if (samples > 0) {
        // Samples can be resolved only into a picture of the same size and format, which the screen need not be.
        glGenFramebuffers(1, &_resolvedFramebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, _resolvedFramebuffer);
        _resolvedColor = AddStorage(GL_COLOR_ATTACHMENT0, GL_RGBA8, 0);
    }
}

GlTarget::~GlTarget() {
    // Without multisampling the resolved names are still 0, which the delete calls ignore.
    const GLuint framebuffers[] = {_framebuffer, _resolvedFramebuffer};
    const GLuint storages[] = {_color, _depth, _resolvedColor};
    glDeleteFramebuffers(2, framebuffers);
    glDeleteRenderbuffers(3, storages);
}

// Attaches to whichever framebuffer is bound to GL_FRAMEBUFFER, so the constructor binds each one
// before it calls this. A sample count of 0 gives ordinary storage.
unsigned GlTarget::AddStorage(unsigned attachment, unsigned format, int samples) const {
    GLuint storage = 0;
    glGenRenderbuffers(1, &storage);
    glBindRenderbuffer(GL_RENDERBUFFER, storage);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, _width, _height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage);
    return storage;
}

bool GlTarget::Matches(int width, int height, int samples) const {
    return width == _width && height == _height && samples == _samples;
}

void GlTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glViewport(0, 0, _width, _height);
}

void GlTarget::CopyToScreen(int screenWidth, int screenHeight) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
    if (_samples > 0) {
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _resolvedFramebuffer);
        glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _resolvedFramebuffer);
    }
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Linear filtering smooths the stretch, as from 960 by 540 to 1920 by 1080.
    glBlitFramebuffer(0, 0, _width, _height, 0, 0, screenWidth, screenHeight, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}
