/*
 * Makes, finds and clears the objects of one scene, whose roots it owns directly and whose other
 * objects belong to their parents. Building is bracketed by a BuildScope, which holds back the
 * wake-up of new components until the builder has returned.
 */
#include "engine/scene/scene.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/core/sender.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

Object* FindTagged(const std::vector<std::unique_ptr<Object>>& objects, std::string_view tag) {
    for (const auto& object : objects) {
        // An inactive object hides its whole subtree from the search.
        if (!object->IsActive()) continue;
        if (object->Tag() == tag) return object.get();
        if (Object* deeper = FindTagged(object->Children(), tag)) return deeper;
    }
    return nullptr;
}

}

Scene::Scene(World& world, std::string name, Container* parentContainer)
    : _world(world), _name(std::move(name)), _container(parentContainer) {}

// Services are disposed while their views still stand, and freed only after the components that use them.
void Scene::Clear() {
    _container.Dispose();
    // Destroy only queues, so the list stays put while it is walked. The outer loop catches roots
    // that are created during the destruction itself.
    while (!_roots.empty()) {
        for (const auto& root : _roots) root->Destroy();
        _world.GetLifecycle().DestroyQueued();
    }
}

Object& Scene::CreateObject(std::string name, Object* parent) {
    if (parent) return parent->CreateChild(std::move(name));
    return *_roots.emplace_back(new Object(*this, nullptr, std::move(name)));
}

Object* Scene::FindWithTag(std::string_view tag) const {
    return FindTagged(_roots, tag);
}

void Scene::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error(fmt::format("the scene \"{}\" has no {}", _name, TypeName(type)));
}

Scene::BuildScope::BuildScope(World& world) : _world(world), _firstSleeper(world.GetLifecycle().BeginBuild()) {}

// Runs when the builder throws as well, so each BeginBuild gets its EndBuild.
Scene::BuildScope::~BuildScope() {
    _world.GetLifecycle().EndBuild(_firstSleeper);
}

}
