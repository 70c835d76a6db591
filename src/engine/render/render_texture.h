#pragma once

#include <cstdint>

#include "engine/assets/texture.h"

namespace Engine {

// An 8-bit RGBA picture that is filled by a blit. The renderer does the work when it next needs the
// picture, and frees its memory once it is released or destroyed.
class RenderTexture : public Texture {
public:
    struct Copy {
        Handle<const Texture> source;
        Vec2 scale{1};
        Vec2 offset{0};
    };

    RenderTexture(std::string textureName, int textureWidth, int textureHeight) {
        name = std::move(textureName);
        width = std::max(textureWidth, 1);
        height = std::max(textureHeight, 1);
        isRendered = true;
    }

    // Fills it with the part of `source` from `offset` to `offset + scale`, both as shares of its size with y up.
    void Blit(const Texture& source, Vec2 scale = Vec2(1), Vec2 offset = Vec2(0)) { SetCopy({source, scale, offset}); }
    void Release() { SetCopy({}); }

    // Between a blit and a release.
    bool IsCreated() const { return static_cast<bool>(_copy.source); }
    const Copy& LastCopy() const { return _copy; }
    std::uint32_t Version() const { return _version; }

private:
    void SetCopy(const Copy& copy) {
        _copy = copy;
        ++_version;
    }

    Copy _copy;
    std::uint32_t _version = 0;
};

}
