/*
 * Reads, writes and samples pictures of four bytes per texel and converts colours between bytes,
 * display values and linear light. Sampling and averaging return display values from 0 to 1, so
 * lighting code has to pass them through ToLinear first.
 */
#include "picture.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <cstring>
#include <stdexcept>

namespace Bake {

using namespace Engine;

namespace {
constexpr float GAMMA = 2.2f;
constexpr int CHANNELS = 4;
}

Vec4 Picture::Sample(Vec2 uv) const {
    // Texel centres lie at halves. At u = 0 and a width of 4 this gives -0.5, which blends columns
    // -1 and 0 equally.
    const Vec2 at = glm::fract(uv) * Vec2(width, height) - 0.5f;
    const glm::ivec2 first(glm::floor(at));
    const Vec2 share = glm::fract(at);
    const auto texel = [&](int right, int down) {
        // The size is added before the remainder, as -1 would otherwise stay negative; here it
        // becomes column 3.
        const MapTexel& found = texels[(first.y + down + height) % height * width + (first.x + right + width) % width];
        return Vec4(found[0], found[1], found[2], found[3]);
    };
    const Vec4 upper = glm::mix(texel(0, 0), texel(1, 0), share.x);
    const Vec4 lower = glm::mix(texel(0, 1), texel(1, 1), share.x);
    return glm::mix(upper, lower, share.y) / 255.0f;
}

Vec3 Picture::AverageColor() const {
    glm::dvec3 sum(0);
    // Starts at one so that a wholly transparent picture gives black and no division by zero.
    double coverage = 1;
    for (const MapTexel& texel : texels) {
        sum += glm::dvec3(texel[0], texel[1], texel[2]) * static_cast<double>(texel[3]);
        coverage += texel[3];
    }
    return Vec3(sum / coverage / 255.0);
}

Picture ReadPicture(const std::filesystem::path& file) {
    Picture picture;
    // Four channels are asked for whatever the file holds, which the copy below relies on.
    stbi_uc* bytes = stbi_load(file.c_str(), &picture.width, &picture.height, nullptr, CHANNELS);
    if (!bytes) throw std::runtime_error("cannot read the picture " + file.string());
    picture.texels.resize(static_cast<std::size_t>(picture.width) * picture.height);
    std::memcpy(picture.texels.data(), bytes, picture.texels.size() * CHANNELS);
    stbi_image_free(bytes);
    return picture;
}

void WritePicture(const Picture& picture, const std::filesystem::path& file) {
    if (!stbi_write_png(file.c_str(), picture.width, picture.height, CHANNELS, picture.texels.data(), 0)) {
        throw std::runtime_error("cannot write the picture " + file.string());
    }
}

// Textures keep the order of the materials, so one index serves both.
std::vector<Picture> ReadTextures(const MapData& map, const std::filesystem::path& assets) {
    std::vector<Picture> textures;
    for (const MapMaterial& material : map.materials) {
        textures.push_back(ReadPicture(assets / (material.texture + ".png")));
    }
    return textures;
}

MapTexel ToTexel(Vec3 color) {
    // Clamped before the cast, since a byte cannot hold 1.5 * 255; 0.5 becomes 128.
    const glm::vec<3, std::uint8_t> bytes(glm::round(glm::clamp(color, 0.0f, 1.0f) * 255.0f));
    return {bytes.x, bytes.y, bytes.z, 255};
}

Vec3 ToLinear(Vec3 display) {
    // A display value of 0.5 is about 0.22 in linear light, and ToDisplay takes it back.
    return glm::pow(display, Vec3(GAMMA));
}

Vec3 ToDisplay(Vec3 linear) {
    return glm::pow(linear, Vec3(1 / GAMMA));
}

}
