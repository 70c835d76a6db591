/*
 * Registers colliders with Physics while they are enabled and gives out their shapes in world
 * space. A convex collider keeps its points in the object's space and transforms them when a query
 * finds that the pose has changed. Boxes and capsules supply the points and leave the rest to it.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics.h"

namespace Engine {
namespace {

std::vector<Vec3> CapsuleEnds(float radius, float height, Vec3 center) {
    // A height below two radii gives a sphere: with radius 0.4 and height 0.5 the half axis would
    // be -0.15, so it becomes 0 and both ends fall on the centre.
    const Vec3 halfAxis = UP * std::max(height / 2 - radius, 0.0f);
    return {center - halfAxis, center + halfAxis};
}

}

void Collider::IgnoreCollision(Collider& other) {
    if (IsIgnoring(other)) return;
    // Clears out empty handles first, so that they do not pile up in the list.
    std::erase(_ignored, Handle<Collider>());
    _ignored.emplace_back(other);
}

bool Collider::IsIgnoring(const Collider& other) const {
    const auto lists = [](const Collider& owner, const Collider& entry) {
        return std::ranges::any_of(owner._ignored, [&](const Handle<Collider>& handle) { return handle == &entry; });
    };
    // IgnoreCollision writes to one side's list only, so both have to be searched.
    return lists(other, *this) || lists(*this, other);
}

void Collider::OnEnable() {
    GetWorld().Get<Physics>().Add(*this);
}

void Collider::OnDisable() {
    GetWorld().Get<Physics>().Remove(*this);
}

ConvexCollider::ConvexCollider(std::vector<Vec3> points, float radius)
    : _localPoints(std::move(points)), _localRadius(radius), _worldPoints(_localPoints) {}

void ConvexCollider::SetPoints(std::vector<Vec3> points) {
    // The world points are replaced too, since WorldShape writes them by index and needs the same
    // count. Clearing the pose forces a new transform even if the object has stayed still.
    _worldPoints = _localPoints = std::move(points);
    _pose.reset();
}

ConvexShape ConvexCollider::WorldShape() {
    const Object& object = GetObject();
    const Pose pose{object.Position(), object.Rotation(), object.Scale()};
    if (_pose != pose) {
        _pose = pose;
        for (std::size_t i = 0; i < _localPoints.size(); ++i) _worldPoints[i] = object.TransformPoint(_localPoints[i]);
        // A radius cannot stretch by axis, so it takes the larger sideways scale and ignores y:
        // scale (2, 5, -3) triples it.
        _worldRadius = _localRadius * std::max(std::abs(pose.scale.x), std::abs(pose.scale.z));
        _bounds = Bounds::Of(ConvexShape{_worldPoints, _worldRadius});
    }
    return {_worldPoints, _worldRadius};
}

void ConvexCollider::CollectShapes(const Bounds& start, Vec3 motion, std::vector<ColliderShape>& shapes) {
    // This must come before the test below, as it also brings `_bounds` up to date.
    const ConvexShape shape = WorldShape();
    if (start.Swept(motion).Overlaps(_bounds)) shapes.push_back({shape, this});
}

BoxCollider::BoxCollider(Vec3 size, Vec3 center) : ConvexCollider(BoxCorners(center, size / 2.0f, NO_ROTATION)) {}

CapsuleCollider::CapsuleCollider(float radius, float height, Vec3 center)
    : ConvexCollider(CapsuleEnds(radius, height, center), radius), _radius(radius), _height(height), _center(center) {}

void CapsuleCollider::SetHeight(float height) {
    _height = height;
    SetPoints(CapsuleEnds(_radius, height, _center));
}

Capsule CapsuleCollider::WorldCapsule() {
    const ConvexShape shape = WorldShape();
    // CapsuleEnds puts the lower end first.
    return {shape.points.front(), shape.points.back(), shape.radius};
}

}
