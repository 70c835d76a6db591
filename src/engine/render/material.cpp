/*
 * Translates property names into identifiers and stores textures and numbers under them. An
 * unknown name throws at lookup, whereas a setter given a property of the other kind leaves the
 * material unchanged. Texture pointers are stored without taking ownership.
 */
#include "engine/render/material.h"

#include <fmt/core.h>

#include <stdexcept>

namespace Engine {

MaterialProperty Material::PropertyId(std::string_view name) {
    if (name == "_MainTex") return MaterialProperty::MainTex;
    if (name == "_SecondTex") return MaterialProperty::SecondTex;
    if (name == "_Blend") return MaterialProperty::Blend;
    throw std::invalid_argument(fmt::format("a material has no property \"{}\"", name));
}

void Material::SetTexture(MaterialProperty property, const Texture* texture) {
    if (property == MaterialProperty::MainTex) mainTexture = texture;
    if (property == MaterialProperty::SecondTex) secondTexture = texture;
}

void Material::SetFloat(MaterialProperty property, float value) {
    if (property == MaterialProperty::Blend) blend = value;
}

}
