#pragma once

#include "engine/physics/convex.h"

#include <optional>
#include <span>

namespace Engine {

// An upright capsule that walks.
struct WalkerShape {
    float height = 1.8f;      // metres, caps included
    float radius = 0.4f;      // metres
    float skinWidth = 0.05f;  // metres kept from every surface; with none, rounding would bury the capsule in the floor
    float stepOffset = 0.35f;  // metres; keep it below the radius, since a step is climbed by rolling over its edge
    float slopeLimit = 50;     // degrees
};

struct CollisionFlags {
    bool sides = false;
    bool above = false;
    bool below = false;  // on ground that can be stood on
};

struct WalkerState {
    Vec3 center{0};
    CollisionFlags flags;
    float groundHeight = 0;  // of the point stood on, while `flags.below`
};

// One move of a walker among the shapes near it: out of any overlap, then up, sideways and down.
class CapsuleMover {
public:
    CapsuleMover(const WalkerShape& shape, std::span<const ConvexShape> obstacles);

    WalkerState Move(const WalkerState& start, Vec3 motion) const;

    // Holds everything that such a move can touch.
    static Bounds Reach(const WalkerShape& shape, Vec3 center, Vec3 motion);

private:
    struct Hit : Contact {
        const ConvexShape* obstacle = nullptr;
    };
    struct Slide {
        Vec3 center{0};
        bool hitWall = false;
        std::optional<float> lowestWallContact;  // world height
    };

    Capsule SkinAt(Vec3 center) const;
    float FeetHeight(Vec3 center) const;
    std::optional<Hit> Cast(const Capsule& capsule, Vec3 direction, float distance) const;
    std::optional<Hit> Advance(Vec3& center, Vec3 motion) const;
    bool IsWalkable(Vec3 normal) const;
    bool IsStepEdge(const Hit& hit, Vec3 center) const;
    bool HasFloorWithinStep(Vec3 center) const;

    Vec3 PushOutOfOverlaps(Vec3 center) const;
    void Rise(WalkerState& state, float distance) const;
    Slide SlideSideways(Vec3 center, Vec3 motion, bool isGrounded) const;
    bool TryStepUp(WalkerState& state, const WalkerState& start, Vec3 motion) const;
    bool TryFollowGround(WalkerState& state, float fall, float extraDrop) const;
    void Fall(WalkerState& state, float distance) const;

    WalkerShape _shape;
    std::span<const ConvexShape> _obstacles;
    float _minGroundNormalY;
};

}
