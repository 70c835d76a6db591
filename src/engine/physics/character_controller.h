#pragma once

#include "engine/physics/capsule_mover.h"
#include "engine/physics/collider.h"

namespace Engine {

// A capsule that is moved by hand, and slides, climbs steps and follows the ground as it goes. Its object stays
// upright and unscaled, and its position is the capsule's centre. Standing, it hovers a skin's width above the ground.
class CharacterController : public CapsuleCollider {
public:
    explicit CharacterController(const WalkerShape& shape = {});

    float SkinWidth() const { return _shape.skinWidth; }
    float SlopeLimit() const { return _shape.slopeLimit; }

    // Whether the last move ended on ground that can be stood on. It takes a move with some fall in it to find out.
    bool IsGrounded() const { return _state.flags.below; }

    void SetHeight(float height) override;

    // Does nothing while it is disabled.
    CollisionFlags Move(Vec3 motion);

    void OnEnable() override;
    void OnDisable() override;

private:
    WalkerShape _shape;
    WalkerState _state;
    std::vector<ConvexShape> _obstacles;
};

}
