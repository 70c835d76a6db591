#pragma once

#include <string_view>

#include "engine/assets/texture.h"

namespace Engine {

enum class MaterialProperty { MainTex, SecondTex, Blend };

// How one renderer looks. It is a value: no two renderers share one.
struct Material {
    // "_MainTex", "_SecondTex" or "_Blend"; throws for any other name.
    static MaterialProperty PropertyId(std::string_view name);

    // A property of the other kind is ignored.
    void SetTexture(MaterialProperty property, const Texture* texture);
    void SetFloat(MaterialProperty property, float value);

    // For a quad: its picture, and one to fade to as `blend` goes from 0 to 1.
    Handle<const Texture> mainTexture;
    Handle<const Texture> secondTexture;
    float blend = 0;

    // Multiplies the colours. Its alpha fades a quad; a model is always solid.
    Color color;

    // Added after lighting: the flash of a hit.
    Color glow{0, 0, 0};

    // The share of the map's light that it follows: 0 is always at full brightness.
    float lighting = 1;
};

}
