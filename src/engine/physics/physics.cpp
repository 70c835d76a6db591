/*
 * Answers casts and overlaps by gathering candidate shapes through ShapesNear and testing each one
 * exactly, and turns trigger overlaps into events in the Physics phase. The casts all end in
 * CapsuleCastAll, where a ray is a capsule with equal ends and no radius. Queries and the trigger
 * search share the scratch list _near, so each one overwrites the candidates of the one before.
 */
#include "engine/physics/physics.h"

namespace Engine {

Physics::Physics() {
    constexpr std::size_t EXPECTED_CONTACTS = 16;
    _colliders.reserve(EXPECTED_SHAPES);
    _near.reserve(EXPECTED_SHAPES);
    _contacts.reserve(EXPECTED_CONTACTS);
    _previousContacts.reserve(EXPECTED_CONTACTS);
}

std::optional<RaycastHit> Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers) {
    return SphereCast(origin, 0, direction, maxDistance, layers);
}

std::optional<RaycastHit> Physics::Linecast(Vec3 from, Vec3 to, LayerMask layers) {
    // The raw difference will do as a direction, since CapsuleCastAll normalises it; the reach is
    // passed separately.
    return Raycast(from, to - from, glm::distance(from, to), layers);
}

std::optional<RaycastHit> Physics::SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                              LayerMask layers) {
    RaycastHit nearest;
    // A buffer of one slot makes the cast keep just the nearest hit.
    if (CapsuleCastAll({origin, origin, radius}, direction, maxDistance, {&nearest, 1}, layers).empty()) return {};
    return nearest;
}

std::span<RaycastHit> Physics::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, std::span<RaycastHit> buffer,
                                          LayerMask layers) {
    return CapsuleCastAll({origin, origin, 0}, direction, maxDistance, buffer, layers);
}

std::span<RaycastHit> Physics::CapsuleCastAll(const Capsule& capsule, Vec3 direction, float maxDistance,
                                              std::span<RaycastHit> buffer, LayerMask layers) {
    direction = Normalized(direction);
    if (direction == Vec3(0) || buffer.empty()) return {};

    std::size_t count = 0;
    // The candidates are gathered once with the full reach; shortening maxDistance below only
    // narrows the later sweeps.
    for (const ColliderShape& near : ShapesNear(Bounds::Of(capsule), direction * maxDistance, layers)) {
        const auto contact = Sweep(capsule, direction, maxDistance, near.shape, StartOverlap::Ignored);
        if (!contact) continue;
        // A full buffer gives up its farthest hit, and nothing beyond its new farthest is of interest.
        count = std::min(count + 1, buffer.size());
        // With room for two and hits at 3 and 5, a new hit at 4 starts at the last slot, finds 3
        // nearer, overwrites 5 and cuts the reach to 4.
        std::size_t place = count - 1;
        for (; place > 0 && buffer[place - 1].distance > contact->distance; --place) buffer[place] = buffer[place - 1];
        buffer[place] = {contact->point, contact->normal, contact->distance, near.collider};
        if (count == buffer.size()) maxDistance = buffer.back().distance;
    }
    return buffer.first(count);
}

std::span<Collider*> Physics::OverlapSphere(Vec3 center, float radius, std::span<Collider*> buffer, LayerMask layers) {
    const Capsule sphere{center, center, radius};
    std::size_t count = 0;
    for (const ColliderShape& near : ShapesNear(Bounds::Of(sphere), Vec3(0), layers)) {
        // Comparing with the last entry is enough, because ShapesNear gathers the shapes collider
        // by collider.
        const bool isListed = count > 0 && buffer[count - 1] == near.collider;
        if (count < buffer.size() && !isListed && Overlaps(sphere, near.shape)) buffer[count++] = near.collider;
    }
    return buffer.first(count);
}

std::span<const ColliderShape> Physics::ShapesNear(const Bounds& start, Vec3 motion, LayerMask layers) {
    _near.clear();
    for (Collider* collider : _colliders) {
        if (collider->isTrigger || !(layers & LayerBit(collider->GetObject().Layer()))) continue;
        collider->CollectShapes(start, motion, _near);
    }
    return _near;
}

void Physics::OnPhase(FramePhase phase) {
    if (phase != FramePhase::Physics) return;
    // The swap keeps the last contacts for comparison and lets the older list be refilled without
    // losing its capacity.
    std::swap(_contacts, _previousContacts);
    FindTriggerContacts();

    // A contact also counts as not worth reporting once either of its handles is empty, so no
    // event is raised through it.
    const auto isNotIn = [](const TriggerContact& contact, const std::vector<TriggerContact>& contacts) {
        return contact.trigger && contact.walker && std::ranges::find(contacts, contact) == contacts.end();
    };
    for (const TriggerContact& contact : _previousContacts) {
        if (isNotIn(contact, _contacts)) contact.trigger->TriggerExited.Raise(*contact.walker);
    }
    for (const TriggerContact& contact : _contacts) {
        if (isNotIn(contact, _previousContacts)) contact.trigger->TriggerEntered.Raise(*contact.walker);
    }
}

void Physics::Remove(Collider& collider) {
    // The contact lists are left alone, so a removed collider whose handle still holds gets its
    // exit event in the next Physics phase.
    std::erase(_colliders, &collider);
    std::erase(_walkers, &collider);
}

void Physics::FindTriggerContacts() {
    _contacts.clear();
    for (CapsuleCollider* walker : _walkers) {
        const Capsule body = walker->WorldCapsule();
        for (Collider* trigger : _colliders) {
            if (!trigger->isTrigger || walker->IsIgnoring(*trigger)) continue;
            _near.clear();
            // ShapesNear skips triggers, so their shapes are collected directly, and layers play
            // no part here.
            trigger->CollectShapes(Bounds::Of(body), Vec3(0), _near);
            const auto touchesBody = [&](const ColliderShape& near) { return Overlaps(body, near.shape); };
            // One touching shape suffices, which gives a single contact per pair however many
            // shapes overlap.
            if (std::ranges::any_of(_near, touchesBody)) _contacts.push_back({trigger, walker});
        }
    }
}

}
