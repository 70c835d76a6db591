#pragma once

namespace Engine {

// How textures are filtered.
class GlSampler {
public:
    enum class Wrap { Clamp, Repeat };
    enum class Mips { None, Nearest, Blended };

    GlSampler(Wrap wrap, Mips mips);
    GlSampler(const GlSampler&) = delete;
    GlSampler& operator=(const GlSampler&) = delete;
    ~GlSampler();

    void SetFiltering(Mips mips, int skippedLevels, int anisotropy);

private:
    friend class GlTexture;

    unsigned _id = 0;
};

// Its first row is at v = 0.
class GlTexture {
public:
    enum class Format { Rgba, Red };

    // From the whole picture down to one texel.
    static int FullMipCount(int width, int height);

    // Room for all `levels` is made at once, and `texels`, which may be null, fill the first.
    GlTexture(int width, int height, const void* texels, Format format = Format::Rgba, int levels = 1);
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;
    ~GlTexture();

    void Bind(int unit, const GlSampler& sampler) const;
    void SetFirstRows(int rows, const void* texels);
    // One of the levels that the texture was made with.
    void SetMipLevel(int level, int width, int height, const void* texels);
    unsigned Id() const { return _id; }

private:
    unsigned _id = 0;
    unsigned _format;
    int _width;
};

}
