#include "engine/physics/capsule_mover.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr int MAX_PASSES = 6;
constexpr float MIN_MOVE = 1e-5f;           // metres; a shorter move has no reliable direction
constexpr float HEIGHT_TOLERANCE = 0.005f;  // metres
constexpr float SLOPE_TOLERANCE = 0.1f;     // degrees, so that a ramp exactly at the limit can be walked
constexpr float CEILING_NORMAL_Y = -0.5f;
constexpr float MIN_EDGE_NORMAL_Y = 0.05f;
constexpr float EDGE_PROBE_INSET = 0.01f;   // metres past the edge
constexpr float EDGE_PROBE_HEIGHT = 0.05f;  // metres above it

// Keeps the horizontal motion whole, so that a slope neither slows the walker nor turns him.
Vec3 FollowSlope(Vec3 flatMotion, Vec3 normal) {
    return flatMotion - UP * (glm::dot(flatMotion, normal) / normal.y);
}

// Along the new plane, or along its crease with the previous one when that is in the way.
Vec3 Deflect(Vec3 motion, Vec3 normal, std::optional<Vec3> previousNormal) {
    const Vec3 slid = ProjectOnPlane(motion, normal);
    if (!previousNormal || glm::dot(slid, *previousNormal) >= 0) return slid;
    const Vec3 crease = glm::cross(normal, *previousNormal);
    const float lengthSquared = glm::dot(crease, crease);
    const bool isSamePlane = lengthSquared < MIN_MOVE && glm::dot(normal, *previousNormal) > 0;
    if (isSamePlane) return slid;
    return lengthSquared < MIN_MOVE ? Vec3(0) : crease * (glm::dot(motion, crease) / lengthSquared);
}

}

CapsuleMover::CapsuleMover(const WalkerShape& shape, std::span<const ConvexShape> obstacles)
    : _shape(shape),
      _obstacles(obstacles),
      _minGroundNormalY(std::cos((shape.slopeLimit + SLOPE_TOLERANCE) * DEG_TO_RAD)) {}

Bounds CapsuleMover::Reach(const WalkerShape& shape, Vec3 center, Vec3 motion) {
    const float travel = glm::length(motion);
    const float slopeTravel = travel * std::tan(shape.slopeLimit * DEG_TO_RAD);
    const float sideways = 2 * shape.radius + shape.skinWidth + travel;
    const float upright = shape.height / 2 + shape.skinWidth + 2 * shape.stepOffset + travel + slopeTravel;
    const Vec3 reach{sideways, upright, sideways};
    return {center - reach, center + reach};
}

WalkerState CapsuleMover::Move(const WalkerState& start, Vec3 motion) const {
    WalkerState freed = start;
    freed.center = PushOutOfOverlaps(start.center);
    WalkerState state{freed.center, {}, 0};
    const bool isWalking = start.flags.below && motion.y <= 0;
    if (motion.y > 0) Rise(state, motion.y);

    const Slide slide = SlideSideways(state.center, Horizontal(motion), isWalking);
    state.center = slide.center;
    state.flags.sides = slide.hitWall;
    if (motion.y > 0) return state;

    if (isWalking) {
        const float highestStep = start.groundHeight + _shape.stepOffset + HEIGHT_TOLERANCE;
        const bool mayBeStep = slide.lowestWallContact && *slide.lowestWallContact <= highestStep;
        if (mayBeStep && TryStepUp(state, freed, Horizontal(motion))) return state;

        const float climbed = std::max(state.center.y - freed.center.y, 0.0f);
        const float slopeDrop = glm::length(Horizontal(motion)) * std::tan(_shape.slopeLimit * DEG_TO_RAD);
        if (TryFollowGround(state, climbed - motion.y, std::max(_shape.stepOffset, slopeDrop))) return state;
    }
    Fall(state, -motion.y);
    return state;
}

Capsule CapsuleMover::SkinAt(Vec3 center) const {
    const Vec3 halfAxis = UP * std::max(_shape.height / 2 - _shape.radius, 0.0f);
    return {center - halfAxis, center + halfAxis, _shape.radius + _shape.skinWidth};
}

float CapsuleMover::FeetHeight(Vec3 center) const {
    const Capsule skin = SkinAt(center);
    return skin.bottom.y - skin.radius;
}

std::optional<CapsuleMover::Hit> CapsuleMover::Cast(const Capsule& capsule, Vec3 direction, float distance) const {
    std::optional<Hit> nearest;
    for (const ConvexShape& obstacle : _obstacles) {
        const auto contact = Sweep(capsule, direction, distance, obstacle, StartOverlap::Blocks);
        if (!contact || (nearest && contact->distance >= nearest->distance)) continue;
        nearest = Hit{*contact, &obstacle};
        distance = contact->distance;
    }
    return nearest;
}

std::optional<CapsuleMover::Hit> CapsuleMover::Advance(Vec3& center, Vec3 motion) const {
    const float length = glm::length(motion);
    if (length < MIN_MOVE) return std::nullopt;
    const Vec3 direction = motion / length;
    const auto hit = Cast(SkinAt(center), direction, length);
    center += hit ? direction * hit->distance : motion;
    return hit;
}

bool CapsuleMover::IsWalkable(Vec3 normal) const {
    return normal.y >= _minGroundNormalY;
}

// On an edge the contact's normal is as steep as the capsule's side, so it is the surface behind the edge that decides.
bool CapsuleMover::IsStepEdge(const Hit& hit, Vec3 center) const {
    if (hit.normal.y < MIN_EDGE_NORMAL_Y) return false;
    if (hit.point.y - FeetHeight(center) > _shape.stepOffset + HEIGHT_TOLERANCE) return false;
    const Vec3 probe = hit.point - glm::normalize(Horizontal(hit.normal)) * EDGE_PROBE_INSET + UP * EDGE_PROBE_HEIGHT;
    const auto surface = Sweep({probe, probe, 0}, DOWN, 2 * EDGE_PROBE_HEIGHT, *hit.obstacle, StartOverlap::Ignored);
    return surface && IsWalkable(surface->normal);
}

bool CapsuleMover::HasFloorWithinStep(Vec3 center) const {
    const auto floor = Cast({center, center, 0}, DOWN, center.y - FeetHeight(center) + _shape.stepOffset);
    return floor && IsWalkable(floor->normal);
}

// Half of the skin may be lost before this acts, or a gap just narrower than the skin would shake the walker.
Vec3 CapsuleMover::PushOutOfOverlaps(Vec3 center) const {
    for (int pass = 0; pass < MAX_PASSES; ++pass) {
        const Vec3 before = center;
        for (const ConvexShape& obstacle : _obstacles) {
            const Contact gap = MeasureGap(SkinAt(center), obstacle);
            if (gap.distance < -_shape.skinWidth / 2) center -= gap.normal * gap.distance;
        }
        if (center == before) break;
    }
    return center;
}

void CapsuleMover::Rise(WalkerState& state, float distance) const {
    Vec3 rest = UP * distance;
    std::optional<Vec3> previousNormal;
    for (int pass = 0; pass < MAX_PASSES; ++pass) {
        const auto hit = Advance(state.center, rest);
        if (!hit) return;
        rest = Deflect(rest * (1 - hit->distance / glm::length(rest)), hit->normal, previousNormal);
        previousNormal = hit->normal;
        if (hit->normal.y <= CEILING_NORMAL_Y || rest.y <= 0) {
            state.flags.above = true;
            return;
        }
    }
}

// A wall's normal is flattened, so that pushing against a steep slope does not climb it. Two walls then meet in an
// upright crease, where the walker stops.
CapsuleMover::Slide CapsuleMover::SlideSideways(Vec3 center, Vec3 motion, bool isGrounded) const {
    Slide slide{center, false, std::nullopt};
    Vec3 rest = motion;
    Vec3 slopeNormal = UP;
    std::optional<Vec3> previousWall;
    for (int pass = 0; pass < MAX_PASSES; ++pass) {
        const Vec3 step = FollowSlope(rest, slopeNormal);
        const auto hit = Advance(slide.center, step);
        if (!hit) break;
        rest *= 1 - hit->distance / glm::length(step);

        const bool isCeiling = hit->normal.y <= CEILING_NORMAL_Y;
        if (IsWalkable(hit->normal) || (isCeiling && !isGrounded)) {
            slopeNormal = hit->normal;
            continue;
        }
        slide.hitWall = true;
        slide.lowestWallContact = std::min(slide.lowestWallContact.value_or(hit->point.y), hit->point.y);
        if (glm::length(Horizontal(hit->normal)) < MIN_MOVE) break;
        const Vec3 wall = glm::normalize(Horizontal(hit->normal));
        rest = Horizontal(Deflect(rest, wall, previousWall));
        previousWall = wall;
        if (glm::dot(rest, motion) <= 0) break;
    }
    return slide;
}

// Makes the same move a step higher and comes down again. The edge counts as ground, so however short the move is,
// the capsule keeps the height that it has gained.
bool CapsuleMover::TryStepUp(WalkerState& state, const WalkerState& start, Vec3 motion) const {
    const float highestStep = start.groundHeight + _shape.stepOffset + HEIGHT_TOLERANCE;
    Vec3 center = start.center;
    Advance(center, UP * (highestStep - FeetHeight(center)));
    const Slide slide = SlideSideways(center, motion, true);
    center = slide.center;
    if (glm::dot(center - state.center, glm::normalize(motion)) < MIN_MOVE) return false;

    const auto ground = Advance(center, UP * (start.center.y - center.y - _shape.skinWidth));
    if (!ground || ground->point.y > highestStep) return false;
    if (!IsWalkable(ground->normal) && !IsStepEdge(*ground, center)) return false;
    state = {center, {.sides = slide.hitWall, .below = true}, ground->point.y};
    return true;
}

// Keeps a walker on slopes and stairs that drop faster than he falls, but does not pull him round the lip of a cliff.
bool CapsuleMover::TryFollowGround(WalkerState& state, float fall, float extraDrop) const {
    Vec3 center = state.center;
    const auto ground = Advance(center, DOWN * (fall + extraDrop));
    if (!ground) return false;
    if (!IsWalkable(ground->normal)) {
        if (!IsStepEdge(*ground, center)) return false;
        if (ground->distance > fall && !HasFloorWithinStep(center)) return false;
    }
    state.center = center;
    state.flags.below = true;
    state.groundHeight = ground->point.y;
    return true;
}

void CapsuleMover::Fall(WalkerState& state, float distance) const {
    Vec3 rest = DOWN * distance;
    std::optional<Vec3> previousNormal;
    for (int pass = 0; pass < MAX_PASSES; ++pass) {
        const auto hit = Advance(state.center, rest);
        if (!hit) return;
        // Between steep slopes that hold him up he stands as well, or he could never jump out.
        bool isWedged = pass == MAX_PASSES - 1;
        if (previousNormal) isWedged = isWedged || Deflect(DOWN, hit->normal, previousNormal).y > -MIN_EDGE_NORMAL_Y;
        if (IsWalkable(hit->normal) || IsStepEdge(*hit, state.center) || isWedged) {
            state.flags.below = true;
            state.groundHeight = isWedged ? FeetHeight(state.center) : hit->point.y;
            return;
        }
        state.flags.sides = true;
        // The whole drop is kept: a steep slope turns a fall aside, but does not brake it.
        const float drop = -rest.y * (1 - hit->distance / glm::length(rest));
        const Vec3 slide = Deflect(DOWN, hit->normal, previousNormal);
        rest = slide * (drop / std::max(-slide.y, MIN_EDGE_NORMAL_Y));
        previousNormal = hit->normal;
    }
}

}
