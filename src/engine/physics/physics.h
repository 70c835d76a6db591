#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/world.h"

namespace Engine {

// For what is solid but is not to be shot at or stood on: a query leaves it out unless its mask names it.
inline constexpr int IGNORE_RAYCAST_LAYER = 2;
inline constexpr LayerMask DEFAULT_RAYCAST_LAYERS = ALL_LAYERS & ~LayerBit(IGNORE_RAYCAST_LAYER);

struct RaycastHit {
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;
    Handle<Collider> collider;
};

// Queries against the enabled colliders of a world. They never see triggers, nor a shape that they start inside, and
// they allocate nothing. A direction need not be of unit length.
class Physics : public System {
public:
    static constexpr std::size_t EXPECTED_SHAPES = 512;

    Physics();

    std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                      LayerMask layers = DEFAULT_RAYCAST_LAYERS);
    std::optional<RaycastHit> Linecast(Vec3 from, Vec3 to, LayerMask layers = DEFAULT_RAYCAST_LAYERS);
    std::optional<RaycastHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                         LayerMask layers = DEFAULT_RAYCAST_LAYERS);

    // These fill the buffer with the nearest hits, nearest first, and return the part that they used.
    std::span<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, std::span<RaycastHit> buffer,
                                     LayerMask layers = DEFAULT_RAYCAST_LAYERS);
    std::span<RaycastHit> CapsuleCastAll(const Capsule& capsule, Vec3 direction, float maxDistance,
                                         std::span<RaycastHit> buffer, LayerMask layers = DEFAULT_RAYCAST_LAYERS);

    // Each collider that touches the sphere, once, as far as the buffer has room.
    std::span<Collider*> OverlapSphere(Vec3 center, float radius, std::span<Collider*> buffer,
                                       LayerMask layers = ALL_LAYERS);

    // The solid shapes that `start` may meet on its way along `motion`; valid until the next query.
    std::span<const ColliderShape> ShapesNear(const Bounds& start, Vec3 motion, LayerMask layers);

    // Raises the triggers' events.
    void OnPhase(FramePhase phase) override;

private:
    friend class CharacterController;
    friend class Collider;

    struct TriggerContact {
        Handle<Collider> trigger;
        Handle<Collider> walker;
        bool operator==(const TriggerContact&) const = default;
    };

    void Add(Collider& collider) { _colliders.push_back(&collider); }
    void AddWalker(CapsuleCollider& walker) { _walkers.push_back(&walker); }
    void Remove(Collider& collider);
    void FindTriggerContacts();

    std::vector<Collider*> _colliders;
    std::vector<CapsuleCollider*> _walkers;
    std::vector<ColliderShape> _near;
    std::vector<TriggerContact> _contacts;
    std::vector<TriggerContact> _previousContacts;
};

}
