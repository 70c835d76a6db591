/*
 * Accepts or refuses a press by the alpha of the texel under the pointer, using a copy of the
 * picture's pixels kept in memory.
 */
#include "game/menu/wheel/alpha_hit_test_filter.h"

#include "engine/core/log.h"
#include "engine/scene/object.h"

namespace Orvandel {

using namespace Engine;

AlphaHitTestFilter::Pixels AlphaHitTestFilter::ReadPixels(const Texture& texture) {
    Pixels pixels;
    // A failed read leaves the pointer null, and the filter then refuses every press.
    Log::Guard([&] { pixels = std::make_shared<MipLevel>(std::move(ReadPictureFile(texture.path).front())); });
    return pixels;
}

bool AlphaHitTestFilter::IsRaycastLocationValid(Vec2 screenPosition) const {
    const Image* image = GetObject().Get<Image>();
    if (!image || !image->sprite || !pixels) return false;
    const std::optional<Vec2> point = image->GetRect().ScreenToLocal(screenPosition);
    const Rect area = image->GetRect().LocalRect();
    if (!point || !area.Contains(*point)) return false;

    const Rect& source = image->sprite->rect;
    const glm::ivec2 texel = glm::floor(source.Min() + (*point - area.Min()) / area.Size() * source.Size());
    if (texel.x >= pixels->width || texel.y >= pixels->height) return false;
    // Texel rows count from the opposite edge to the stored ones: in a picture 100 high, texel row
    // 0 is stored row 99.
    const auto index = (static_cast<size_t>(pixels->height) - 1 - texel.y) * pixels->width + texel.x;
    // Alpha is the last of four bytes. At the threshold of 0.1, 25 is refused and 26 accepted.
    return static_cast<float>(pixels->texels[4 * index + 3]) / 255 >= alphaThreshold;
}

void AlphaHitTestFilter::OnPointerClick(const PointerData&) {
    Log::Info("Нажат объект: {}", GetObject().Name());
}

}
