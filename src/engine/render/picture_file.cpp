/*
 * Loads a picture and builds its chain of smaller levels. `ReadPictureFile` decodes to four
 * channels whatever the file holds, multiplies the colours by alpha, and lets `AddMipLevels` halve
 * the last level until one texel is left. The multiplication has to come first, since each level
 * is averaged from the one before.
 */
#include "engine/render/picture_file.h"

#include <fmt/core.h>
#include <stb/stb_image.h>

#include <algorithm>
#include <memory>
#include <span>
#include <stdexcept>

namespace Engine {
namespace {

constexpr int CHANNELS = 4;

// Filtering straight colours would bleed the clear ground's black into every outline.
void Premultiply(std::span<stbi_uc> texels) {
    for (std::size_t at = 0; at < texels.size(); at += CHANNELS) {
        const int alpha = texels[at + 3];
        if (alpha == 255) continue;
        // Adding 127 rounds to the nearest: 150 at alpha 100 gives 59, where plain division gives
        // 58.
        for (stbi_uc& channel : texels.subspan(at, 3)) channel = static_cast<stbi_uc>((channel * alpha + 127) / 255);
    }
}

MipLevel Halved(const MipLevel& source) {
    MipLevel half{std::max(1, source.width / 2), std::max(1, source.height / 2), {}};
    half.texels.resize(static_cast<std::size_t>(half.width) * half.height * CHANNELS);
    const int stride = source.width * CHANNELS;
    // A side of 1 has no neighbour, so an offset of 0 reads the same texel twice. An odd side
    // loses its last column or row: 5 texels become 2, made from the first 4.
    const int right = source.width > 1 ? CHANNELS : 0;
    const int below = source.height > 1 ? stride : 0;
    std::uint8_t* to = half.texels.data();
    for (int y = 0; y < half.height; ++y) {
        const std::uint8_t* from = source.texels.data() + static_cast<std::size_t>(2 * y) * stride;
        for (int x = 0; x < half.width; ++x, from += std::ptrdiff_t{2} * CHANNELS) {
            for (int c = 0; c < CHANNELS; ++c) {
                *to++ = static_cast<std::uint8_t>(
                    (from[c] + from[c + right] + from[c + below] + from[c + below + right] + 2) / 4);
            }
        }
    }
    return half;
}

}

// Needs at least one level to start from. A 5 x 3 picture gains 2 x 1 and then 1 x 1.
void AddMipLevels(std::vector<MipLevel>& levels) {
    while (levels.back().width > 1 || levels.back().height > 1) levels.push_back(Halved(levels.back()));
}

std::vector<MipLevel> ReadPictureFile(const std::string& path) {
    int width = 0, height = 0;
    const std::unique_ptr<stbi_uc, void (*)(void*)> texels(stbi_load(path.c_str(), &width, &height, nullptr, CHANNELS),
                                                           stbi_image_free);
    if (!texels) throw std::runtime_error(fmt::format("{}: the picture is missing or cannot be read", path));

    std::vector<MipLevel> levels;
    levels.push_back(
        {width, height, {texels.get(), texels.get() + static_cast<std::size_t>(width) * height * CHANNELS}});
    Premultiply(levels.front().texels);
    AddMipLevels(levels);
    return levels;
}

}
