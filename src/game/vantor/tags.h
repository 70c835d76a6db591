/*
 * Looks up a component by the tag of its object and throws an error naming the tag if there is no
 * such object.
 */
#pragma once

#include <stdexcept>
#include <string>

#include "engine/scene/scene.h"
#include "game/app/scene_names.h"

// How the package's components find each other.
namespace Vantor {

namespace Tags = Orvandel::Tags;

// A missing component is left to Require to deal with.
template <class T>
T& RequireTagged(const Engine::Scene& scene, const char* tag) {
    const Engine::Object* object = scene.FindWithTag(tag);
    if (!object) throw std::runtime_error(std::string("No active object is tagged \"") + tag + "\".");
    return object->Require<T>();
}

}
