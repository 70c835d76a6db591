/*
 * Gathers the shapes that a move can reach, lets CapsuleMover work out the result and writes the
 * new centre back to the object. Ground contact and height carry over from one move to the next,
 * but the centre is read from the object each time, so a position set in between counts.
 */
#include "engine/physics/character_controller.h"

#include "engine/physics/physics.h"

namespace Engine {

CharacterController::CharacterController(const WalkerShape& shape)
    : CapsuleCollider(shape.radius, shape.height), _shape(shape) {
    _obstacles.reserve(Physics::EXPECTED_SHAPES);
}

void CharacterController::SetHeight(float height) {
    // The collider's points and the mover's shape hold the height separately and must change
    // together.
    CapsuleCollider::SetHeight(height);
    _shape.height = height;
}

CollisionFlags CharacterController::Move(Vec3 motion) {
    if (!IsActiveAndEnabled()) return {};
    _state.center = GetObject().Position();

    _obstacles.clear();
    const Bounds reach = CapsuleMover::Reach(_shape, _state.center, motion);
    for (const ColliderShape& near : GetWorld().Get<Physics>().ShapesNear(reach, Vec3(0), ALL_LAYERS)) {
        if (near.collider != this && !IsIgnoring(*near.collider)) _obstacles.push_back(near.shape);
    }
    _state = CapsuleMover(_shape, _obstacles).Move(_state, motion);
    GetObject().SetPosition(_state.center);
    return _state.flags;
}

void CharacterController::OnEnable() {
    CapsuleCollider::OnEnable();
    GetWorld().Get<Physics>().AddWalker(*this);
}

void CharacterController::OnDisable() {
    CapsuleCollider::OnDisable();
    // Otherwise the first move after enabling would start as if still standing on the old ground.
    _state = {};
}

}
