#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/inject/container.h"
#include "engine/scene/component.h"

namespace Engine {

// One bit for each of the layers 0..31.
using LayerMask = std::uint32_t;
inline constexpr LayerMask ALL_LAYERS = ~LayerMask{0};
constexpr LayerMask LayerBit(int layer) {
    return LayerMask{1} << layer;
}

enum class Search { ActiveOnly, IncludeInactive };

// A named node of a scene with a transform, components and children, all of which it owns.
class Object : public Trackable {
public:
    ~Object();

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }

    // A new child starts on its parent's layer.
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }
    void SetLayerRecursively(int layer);

    Scene& GetScene() const { return *_scene; }
    World& GetWorld() const;

    bool IsActiveSelf() const { return _isActiveSelf; }

    // Active itself, with every parent active.
    bool IsActive() const { return _isActive; }
    void SetActive(bool isActive);

    // Happens at the end of the frame.
    void Destroy();

    // Moves this object's root into the scene that survives every load.
    void KeepAcrossLoads();

    // Hierarchy.
    Object* Parent() const { return _parent; }
    Object& Root();
    bool IsSelfOrChildOf(const Object& ancestor) const;
    const std::vector<std::unique_ptr<Object>>& Children() const { return _children; }
    Object& CreateChild(std::string name);

    // The first descendant of that name, depth first, inactive ones included.
    Object* FindChild(std::string_view name) const;

    // Keeps the local transform. Null makes it a root of its scene.
    void SetParent(Object* parent);

    // Clamped to the siblings; later siblings are drawn on top.
    void SetSiblingIndex(std::size_t index);

    // Changes whenever a child comes, goes, moves among its siblings or is switched on or off.
    std::uint32_t ChildrenVersion() const { return _childrenVersion; }

    // Transform.
    Vec3 LocalPosition() const { return _position; }
    Quat LocalRotation() const { return _rotation; }
    Vec3 LocalScale() const { return _scale; }
    void SetLocalPosition(Vec3 position) { _position = position; }
    void SetLocalRotation(Quat rotation) { _rotation = rotation; }
    void SetLocalScale(Vec3 scale) { _scale = scale; }

    Vec3 Position() const { return _parent ? _parent->TransformPoint(_position) : _position; }
    Quat Rotation() const;
    Vec3 Scale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    Vec3 Right() const { return Rotation() * RIGHT; }
    Vec3 Up() const { return Rotation() * UP; }
    Vec3 Forward() const { return Rotation() * FORWARD; }
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    Mat4 LocalToWorld() const;

    // Components. The lookups take interfaces too.
    template <class T, class... Args>
    T& Add(Args&&... args);

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    template <class T>
    T* Get() const {
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    // Throws when there is none.
    template <class T>
    T& Require() const {
        if (T* match = Get<T>()) return *match;
        ThrowMissing(typeid(T));
    }

    // This object first, then up.
    template <class T>
    T* GetInParent() const {
        T* match = Get<T>();
        return match || !_parent ? match : _parent->GetInParent<T>();
    }

    // This object first, then depth first.
    template <class T>
    T* GetInChildren(Search search = Search::ActiveOnly) const {
        if (T* match = Get<T>()) return match;
        for (const auto& child : _children) {
            if (!child->Matches(search)) continue;
            if (T* match = child->GetInChildren<T>(search)) return match;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetAllInChildren(Search search = Search::ActiveOnly) const {
        std::vector<T*> matches;
        Collect(matches, search);
        return matches;
    }

private:
    friend class Lifecycle;
    friend class Scene;

    Object(Scene& scene, Object* parent, std::string name);

    bool Matches(Search search) const { return _isActiveSelf || search == Search::IncludeInactive; }
    std::vector<std::unique_ptr<Object>>& Siblings();
    std::unique_ptr<Object> Detach();
    void MoveTo(Scene& scene, Object* parent);
    void SetScene(Scene& scene);
    void Attach(std::unique_ptr<Component> component);
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    template <class T>
    void Collect(std::vector<T*>& matches, Search search) const {
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
        }
        for (const auto& child : _children) {
            if (child->Matches(search)) child->Collect(matches, search);
        }
    }

    template <class T, class Owner, class... Dependencies>
    static void CallConstruct(T& component, void (Owner::*construct)(Dependencies...), Container& container) {
        (component.*construct)(container.Get<Dependencies>()...);
    }

    Scene* _scene;
    Object* _parent;
    std::string _name;
    std::string _tag;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<Object>> _children;
    Vec3 _position{0};
    Quat _rotation{1, 0, 0, 0};
    Vec3 _scale{1};
    std::uint32_t _childrenVersion = 0;
    int _layer = 0;
    bool _isActiveSelf = true;
    bool _isActive = true;
    bool _isDestroyPending = false;
    bool _isDying = false;
};

// True only for a pointer to one of Component's own, empty callbacks.
template <class Callback>
concept NotOverridden = std::is_same_v<Callback, void (Component::*)()>;

template <class T, class... Args>
T& Object::Add(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *owned;
    Component& base = added;
    base._order = T::EXECUTION_ORDER;

    // Only a component that overrides a frame step is visited for it.
    if constexpr (!requires { requires NotOverridden<decltype(&T::OnFixedUpdate)>; })
        base._steps |= Component::FIXED_STEP;
    if constexpr (!requires { requires NotOverridden<decltype(&T::OnUpdate)>; }) base._steps |= Component::UPDATE_STEP;
    if constexpr (!requires { requires NotOverridden<decltype(&T::OnLateUpdate)>; })
        base._steps |= Component::LATE_STEP;
    if constexpr (requires { &T::Construct; }) {
        base._inject = [](Component& self, Container& c) { CallConstruct(static_cast<T&>(self), &T::Construct, c); };
    }
    Attach(std::move(owned));
    return added;
}

}
