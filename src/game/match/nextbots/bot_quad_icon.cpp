/*
 * Turns a bot's flat picture to the camera and mixes its two icons by the side it is seen from.
 * Refresh sets the icons and needs the cache from Construct; the late updates then follow the main
 * camera.
 */
#include "game/match/nextbots/bot_quad_icon.h"

#include <optional>

#include "engine/render/camera.h"
#include "game/match/nextbots/bot_icon_texture_cache.h"

namespace Orvandel {

using namespace Engine;

namespace {

// The square of 0.01 metres. Any nearer, the direction to the camera is too uncertain to turn by.
constexpr float MIN_OFFSET_SQUARED = 0.0001f;

// None without a camera, and with one straight overhead.
std::optional<Vec3> HorizontalOffsetToCamera(const Object& object) {
    const Camera* camera = Camera::Main(object.GetWorld());
    if (!camera) return std::nullopt;
    const Vec3 offset = Horizontal(camera->GetObject().Position() - object.Position());
    return LengthSquared(offset) < MIN_OFFSET_SQUARED ? std::nullopt : std::optional(offset);
}

}

void BotBillboard::OnLateUpdate() {
    if (const auto offset = HorizontalOffsetToCamera(GetObject())) GetObject().SetRotation(LookRotation(*offset));
}

void BotQuadIcon::Refresh(const Sprite* icon, const Sprite* iconTwo) {
    GetObject().SetActive(true);
    _material.SetTexture(MaterialProperty::MainTex, _cache->GetCleanTexture(icon));
    _hasSecond = iconTwo != nullptr;
    if (_hasSecond) {
        _material.SetTexture(MaterialProperty::SecondTex, _cache->GetCleanTexture(iconTwo));
    } else {
        // Clears a mix that an earlier look with two icons may have left, since OnLateUpdate no
        // longer touches it.
        _material.SetFloat(MaterialProperty::Blend, 0);
    }
}

void BotQuadIcon::OnLateUpdate() {
    if (!_hasSecond) return;
    if (const auto offset = HorizontalOffsetToCamera(GetObject())) {
        const float angle = std::atan2(offset->x, offset->z);
        // The angle is 0 with the camera to the north (+z). With a parameter of 1, east gives 0.5
        // and south 1; with 2, east already gives 1 and south is back at 0.
        _material.SetFloat(MaterialProperty::Blend, (1 - std::cos(angle * _blendParam)) / 2);
    }
}

}
