/*
 * Keeps the object tree and its transforms. Each object stores only local values, and world
 * positions, rotations and scales are worked out on every call by walking up the parents. A change
 * of parent or scene runs through MoveTo, which takes the object out of one owning list and puts
 * it into another. Whatever may switch components on or off ends in a Refresh of the world's
 * Lifecycle.
 */
#include "engine/scene/object.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/core/sender.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/world.h"

namespace Engine {

Object::Object(Scene& scene, Object* parent, std::string name)
    : _scene(&scene), _parent(parent), _name(std::move(name)) {
    // A root keeps the member defaults, layer 0 and active. A child made under an inactive parent
    // starts inactive, though its own flag is true.
    if (!parent) return;
    _layer = parent->_layer;
    _isActive = parent->_isActive;
}

Object::~Object() {
    // Children die before this object's own components, and those go last to first. Each is taken
    // off the list before it is freed, so a lookup from its destructor no longer finds it.
    _children.clear();
    while (!_components.empty()) {
        const std::unique_ptr<Component> last = std::move(_components.back());
        _components.pop_back();
    }
}

void Object::SetLayerRecursively(int layer) {
    _layer = layer;
    for (const auto& child : _children) child->SetLayerRecursively(layer);
}

World& Object::GetWorld() const {
    return _scene->GetWorld();
}

void Object::SetActive(bool isActive) {
    if (_isActiveSelf == isActive) return;
    _isActiveSelf = isActive;
    if (_parent) ++_parent->_childrenVersion;
    // Only the object's own flag has changed so far; `_isActive` has not been touched here.
    GetWorld().GetLifecycle().Refresh(*this);
}

void Object::Destroy() {
    // The exchange returns the old flag, so a second call queues nothing.
    if (!std::exchange(_isDestroyPending, true)) GetWorld().GetLifecycle().QueueDestroy(*this);
}

void Object::KeepAcrossLoads() {
    Scene& persistent = GetWorld().PersistentScene();
    if (_scene != &persistent) Root().MoveTo(persistent, nullptr);
}

Object& Object::Root() {
    return _parent ? _parent->Root() : *this;
}

bool Object::IsSelfOrChildOf(const Object& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsSelfOrChildOf(ancestor));
}

Object& Object::CreateChild(std::string name) {
    ++_childrenVersion;
    return *_children.emplace_back(new Object(*_scene, this, std::move(name)));
}

Object* Object::FindChild(std::string_view name) const {
    // Depth first means that a match nested under the first child wins over a direct child further
    // on. The object itself is not tested.
    for (const auto& child : _children) {
        if (child->_name == name) return child.get();
        if (Object* deeper = child->FindChild(name)) return deeper;
    }
    return nullptr;
}

void Object::SetParent(Object* parent) {
    if (parent == _parent) return;
    // Without this check an object could end up owned by its own descendant, and the walks up the
    // parents would never end.
    if (parent && parent->IsSelfOrChildOf(*this)) {
        throw std::logic_error(fmt::format("\"{}\" cannot be its own ancestor", _name));
    }
    MoveTo(parent ? *parent->_scene : *_scene, parent);
}

void Object::SetSiblingIndex(std::size_t index) {
    // The index counts the siblings without this object: of A, B, C, moving A to 1 gives B, A, C,
    // and 9 puts it last. Detach has already raised the parent's version.
    std::unique_ptr<Object> self = Detach();
    auto& siblings = Siblings();
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size())), std::move(self));
}

std::vector<std::unique_ptr<Object>>& Object::Siblings() {
    return _parent ? _parent->_children : _scene->_roots;
}

std::unique_ptr<Object> Object::Detach() {
    auto& siblings = Siblings();
    const auto place = std::find_if(siblings.rbegin(), siblings.rend(), [this](auto& s) { return s.get() == this; });
    std::unique_ptr<Object> self = std::move(*place);
    // A reverse iterator's base lies one element further on, so stepping once more before taking
    // it gives the forward position of the same element. The object must be in the list, as the
    // search result is used unchecked.
    siblings.erase(std::next(place).base());
    if (_parent) ++_parent->_childrenVersion;
    return self;
}

void Object::MoveTo(Scene& scene, Object* parent) {
    // Must come before `_parent` and `_scene` change, because Siblings picks the list by them.
    // Until the push below, `self` alone owns the object.
    std::unique_ptr<Object> self = Detach();
    _parent = parent;
    if (_scene != &scene) SetScene(scene);
    Siblings().push_back(std::move(self));
    if (parent) ++parent->_childrenVersion;
    GetWorld().GetLifecycle().Refresh(*this);
}

void Object::SetScene(Scene& scene) {
    _scene = &scene;
    for (const auto& child : _children) child->SetScene(scene);
}

Quat Object::Rotation() const {
    return _parent ? _parent->Rotation() * _rotation : _rotation;
}

Vec3 Object::Scale() const {
    // The parents' scales are multiplied in without regard to the rotations in between.
    return _parent ? _parent->Scale() * _scale : _scale;
}

void Object::SetPosition(Vec3 position) {
    _position = _parent ? _parent->InverseTransformPoint(position) : position;
}

void Object::SetRotation(Quat rotation) {
    _rotation = _parent ? Inverse(_parent->Rotation()) * rotation : rotation;
}

Vec3 Object::TransformPoint(Vec3 local) const {
    // Scale, then rotation, then position. Unrotated at 10 with scale 2, a local 3 becomes 16; the
    // inverse goes back by (16 - 10) / 2 = 3.
    const Vec3 inParent = _position + _rotation * (_scale * local);
    return _parent ? _parent->TransformPoint(inParent) : inParent;
}

Vec3 Object::InverseTransformPoint(Vec3 world) const {
    const Vec3 inParent = _parent ? _parent->InverseTransformPoint(world) : world;
    Vec3 local = Inverse(_rotation) * (inParent - _position);
    // An axis scaled to zero has no inverse, so it yields 0 instead of a division by zero.
    for (int axis = 0; axis < 3; ++axis) local[axis] = _scale[axis] == 0 ? 0 : local[axis] / _scale[axis];
    return local;
}

Mat4 Object::LocalToWorld() const {
    const Mat4 local = ComposeMatrix(_position, _rotation, _scale);
    return _parent ? _parent->LocalToWorld() * local : local;
}

void Object::Attach(std::unique_ptr<Component> component) {
    // The owner is set before queueing, so that the component can reach its object once it wakes.
    component->_object = this;
    GetWorld().GetLifecycle().QueueWake(*_components.emplace_back(std::move(component)));
}

void Object::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error(fmt::format("\"{}\" has no {}", _name, TypeName(type)));
}

}
