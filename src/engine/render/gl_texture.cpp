/*
 * Creates textures and samplers, uploads texels and binds the two as a pair to a texture unit.
 * Filtering and wrapping live in the sampler, which overrides the texture's own parameters, so one
 * sampler can serve many textures and be retuned without touching them. The constructor makes the
 * storage for all levels, and later uploads only replace texels within it.
 */
#include "engine/render/gl_texture.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <bit>
#include <initializer_list>

namespace Engine {
namespace {

// Textures are filled on a unit that no shader reads, so that one can be loaded between two Binds.
void BindForChange(GLuint texture) {
    glActiveTexture(GL_TEXTURE7);
    glBindTexture(GL_TEXTURE_2D, texture);
}

// Given its levels one by one, the driver first makes room for the first alone, and keeps that besides the whole chain
// until the texture is drawn; storage made at once holds each level once.
bool HasTextureStorage() {
    // Asked once and kept, so the first call needs a current context.
    static const bool has =
        !epoxy_is_desktop_gl() || epoxy_gl_version() >= 42 || epoxy_has_gl_extension("GL_ARB_texture_storage");
    return has;
}

}

GlSampler::GlSampler(Wrap wrap, Mips mips) {
    glGenSamplers(1, &_id);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glSamplerParameteri(_id, axis, wrap == Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
    SetFiltering(mips, 0, 1);
}

GlSampler::~GlSampler() {
    glDeleteSamplers(1, &_id);
}

void GlSampler::SetFiltering(Mips mips, int skippedLevels, int anisotropy) {
    // The order must match that of Mips, whose value is the index.
    constexpr GLint FILTERS[] = {GL_LINEAR, GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR_MIPMAP_LINEAR};
    constexpr GLint NO_LEAST_LEVEL = -1000;
    glSamplerParameteri(_id, GL_TEXTURE_MIN_FILTER, FILTERS[static_cast<int>(mips)]);
    // A skip of 2 stops sampling from going finer than level 2, a quarter of the full width; -1000
    // is OpenGL's default and sets no practical limit.
    glSamplerParameteri(_id, GL_TEXTURE_MIN_LOD, skippedLevels > 0 ? skippedLevels : NO_LEAST_LEVEL);
    if (epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic")) {
        glSamplerParameteri(_id, GL_TEXTURE_MAX_ANISOTROPY_EXT, anisotropy);
    }
}

int GlTexture::FullMipCount(int width, int height) {
    // A size of 256 by 64 gives 9, for the widths 256, 128 and so on down to 1. The floor of 1
    // makes an empty size count as one level.
    return std::bit_width(static_cast<unsigned>(std::max({width, height, 1})));
}

GlTexture::GlTexture(int width, int height, const void* texels, Format format, int levels)
    : _format(format == Format::Rgba ? GL_RGBA : GL_RED), _width(width) {
    const GLenum inner = format == Format::Rgba ? GL_RGBA8 : GL_R8;
    glGenTextures(1, &_id);
    BindForChange(_id);
    if (HasTextureStorage()) {
        glTexStorage2D(GL_TEXTURE_2D, levels, inner, width, height);
    } else {
        // The default limit is 1000, so a texture with a shorter chain than the full one would
        // count as incomplete under a mipmapped filter.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels - 1);
        for (int level = 0; level < levels; ++level) {
            // The shorter side stops at 1: level 5 of a 64 by 16 texture is 2 by 1.
            glTexImage2D(GL_TEXTURE_2D, level, static_cast<GLint>(inner), std::max(1, width >> level),
                         std::max(1, height >> level), 0, _format, GL_UNSIGNED_BYTE, nullptr);
        }
    }
    if (texels) glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, _format, GL_UNSIGNED_BYTE, texels);
}

GlTexture::~GlTexture() {
    glDeleteTextures(1, &_id);
}

void GlTexture::Bind(int unit, const GlSampler& sampler) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, _id);
    glBindSampler(unit, sampler._id);
}

void GlTexture::SetFirstRows(int rows, const void* texels) {
    BindForChange(_id);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, _width, rows, _format, GL_UNSIGNED_BYTE, texels);
}

void GlTexture::SetMipLevel(int level, int width, int height, const void* texels) {
    BindForChange(_id);
    glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, width, height, _format, GL_UNSIGNED_BYTE, texels);
}

}
