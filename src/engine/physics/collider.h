#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/physics/convex.h"
#include "engine/scene/component.h"

namespace Engine {

class Collider;

struct ColliderShape {
    ConvexShape shape;
    Collider* collider = nullptr;
};

// Solid to queries and to character controllers while it is enabled, on its object's layer. A query sees it where its
// object is at that moment.
class Collider : public Component {
public:
    // A trigger stops nothing and no query sees it; it tells when a character controller comes and goes.
    bool isTrigger = false;
    Event<Collider&> TriggerEntered;
    Event<Collider&> TriggerExited;

    // From now on the two pass through each other.
    void IgnoreCollision(Collider& other);
    bool IsIgnoring(const Collider& other) const;

    // Adds those of its shapes, in world space, that `start` may meet on its way along `motion`.
    virtual void CollectShapes(const Bounds& start, Vec3 motion, std::vector<ColliderShape>& shapes) = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<Handle<Collider>> _ignored;
};

// The hull of some points in its object's space, padded by a radius.
class ConvexCollider : public Collider {
public:
    explicit ConvexCollider(std::vector<Vec3> points, float radius = 0);

    ConvexShape WorldShape();
    void CollectShapes(const Bounds& start, Vec3 motion, std::vector<ColliderShape>& shapes) override;

protected:
    void SetPoints(std::vector<Vec3> points);

private:
    struct Pose {
        Vec3 position;
        Quat rotation;
        Vec3 scale;
        bool operator==(const Pose&) const = default;
    };

    std::vector<Vec3> _localPoints;
    float _localRadius;
    std::optional<Pose> _pose;
    std::vector<Vec3> _worldPoints;
    float _worldRadius = 0;
    Bounds _bounds;
};

class BoxCollider : public ConvexCollider {
public:
    explicit BoxCollider(Vec3 size, Vec3 center = Vec3(0));
};

class SphereCollider : public ConvexCollider {
public:
    explicit SphereCollider(float radius, Vec3 center = Vec3(0)) : ConvexCollider({center}, radius) {}
};

// Along its object's y axis; the height includes the caps.
class CapsuleCollider : public ConvexCollider {
public:
    CapsuleCollider(float radius, float height, Vec3 center = Vec3(0));

    float Radius() const { return _radius; }
    float Height() const { return _height; }
    Vec3 Center() const { return _center; }
    Capsule WorldCapsule();

    // About the centre.
    virtual void SetHeight(float height);

private:
    float _radius;
    float _height;
    Vec3 _center;
};

}
