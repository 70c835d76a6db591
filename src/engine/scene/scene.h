#pragma once

#include "engine/scene/object.h"

namespace Engine {

// Owns a set of objects, and the container that serves them. That container knows the Scene itself, the World, the
// Clock and the Random source from the start.
class Scene {
public:
    Scene(World& world, std::string name, Container* parentContainer);

    const std::string& Name() const { return _name; }
    World& GetWorld() const { return _world; }
    Container& GetContainer() { return _container; }
    const std::vector<std::unique_ptr<Object>>& Roots() const { return _roots; }

    // An empty object, under `parent` if one is given.
    Object& CreateObject(std::string name, Object* parent = nullptr);

    // Runs `build()`, wakes the components that it added, and returns what it returned. Inside another builder, they
    // wake when that one ends.
    template <class Builder>
    decltype(auto) Build(Builder&& build) {
        const BuildScope scope(_world);
        return build();
    }

    // Makes an object from a template, which is any function that furnishes an `Object&`. Returns what it returned.
    template <class Template>
    decltype(auto) Instantiate(std::string name, Object* parent, Template&& build) {
        const BuildScope scope(_world);
        return build(CreateObject(std::move(name), parent));
    }

    // The first active object with the tag.
    Object* FindWithTag(std::string_view tag) const;

    template <class T>
    T* Find(Search search = Search::ActiveOnly) const {
        for (const auto& root : _roots) {
            if (!root->Matches(search)) continue;
            if (T* match = root->GetInChildren<T>(search)) return match;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> FindAll(Search search = Search::ActiveOnly) const {
        std::vector<T*> matches;
        for (const auto& root : _roots) {
            if (root->Matches(search)) root->Collect(matches, search);
        }
        return matches;
    }

    // Binds the one component of that type among this scene's objects, inactive ones included.
    template <class T>
    Container::Binding<T> BindComponent() {
        return _container.Bind<T>([this](Container&) -> T& {
            if (T* component = Find<T>(Search::IncludeInactive)) return *component;
            ThrowMissing(typeid(T));
        });
    }

private:
    friend class Object;
    friend class World;

    class BuildScope {
    public:
        explicit BuildScope(World& world);
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        World& _world;
        std::size_t _firstSleeper;
    };

    void Clear();
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    World& _world;
    std::string _name;
    Container _container;
    std::vector<std::unique_ptr<Object>> _roots;
};

}
