#pragma once

#include <memory>

#include "engine/assets/texture.h"
#include "engine/render/picture_file.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer.h"

namespace Orvandel {

// Lets the image of its object, which its sprite fills, take presses only where the picture is opaque.
class AlphaHitTestFilter final : public Engine::Component, public Engine::IHitFilter, public Engine::IPressHandler {
public:
    using Pixels = std::shared_ptr<const Engine::MipLevel>;

    // Reads the file, so share the result among the images of one texture. Null if it cannot be read.
    static Pixels ReadPixels(const Engine::Texture& texture);

    float alphaThreshold = 0.1f;
    Pixels pixels;

    bool IsRaycastLocationValid(Engine::Vec2 screenPosition) const override;
    void OnPointerClick(const Engine::PointerData&) override;
};

}
