/*
 * Finds the gap between a capsule and a padded set of points, and how far the capsule can travel
 * before it touches them, with Bullet's GJK and EPA solvers. Separate serves all three capsule
 * queries by comparing bare cores: the capsule's segment and the hull of the points. When the
 * cores meet there is no gap to measure, so MeasureGap turns to the penetration solver, Overlaps
 * says yes and Sweep goes no further.
 */
#include "engine/physics/convex.h"

#include <BulletCollision/CollisionShapes/btConvexInternalShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <array>

namespace Engine {
namespace {

static_assert(sizeof(btScalar) == sizeof(double), "In single precision a ray's normal on a large floor is noise.");

constexpr double TOUCH_GAP = 2e-4;         // metres
constexpr double MIN_CLOSING_RATE = 1e-4;  // gap lost per metre moved; any less is sliding along the surface
constexpr int MAX_SWEEP_STEPS = 32;

btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

Vec3 FromBullet(const btVector3& v) {
    return Vec3(v.x(), v.y(), v.z());
}

// Shows Bullet a set of points without copying it.
class PointSetShape final : public btConvexInternalShape {
public:
    // The offset shifts the whole set in double precision, so a sweep can move the capsule without
    // rewriting its points. The radius becomes Bullet's margin, which the penetration solver adds
    // and the distance solver leaves out.
    PointSetShape(std::span<const Vec3> points, float radius, const btVector3& offset = {0, 0, 0})
        : _points(points), _offset(offset) {
        // With this type Bullet calls the virtual support function below instead of one of its
        // built-in shapes.
        m_shapeType = CUSTOM_CONVEX_SHAPE_TYPE;
        m_collisionMargin = radius;
    }

    // GJK sees a shape only through this: the point farthest along a direction. The offset can
    // wait until the end, because shifting all points alike does not change which is farthest.
    // There must be at least one point.
    btVector3 localGetSupportingVertexWithoutMargin(const btVector3& direction) const override {
        Vec3 farthest = _points.front();
        btScalar farthestReach = -BT_LARGE_FLOAT;
        for (const Vec3& point : _points) {
            const btScalar reach = ToBullet(point).dot(direction);
            if (reach > farthestReach) {
                farthestReach = reach;
                farthest = point;
            }
        }
        return ToBullet(farthest) + _offset;
    }

    void batchedUnitVectorGetSupportingVertexWithoutMargin(const btVector3* directions, btVector3* vertices,
                                                           int count) const override {
        for (int i = 0; i < count; ++i) vertices[i] = localGetSupportingVertexWithoutMargin(directions[i]);
    }

    void calculateLocalInertia(btScalar, btVector3& inertia) const override { inertia.setZero(); }
    const char* getName() const override { return "PointSet"; }

private:
    std::span<const Vec3> _points;
    btVector3 _offset;
};

// The gap is negative when the padded surfaces overlap. The point lies on the shape's padded
// surface, and the normal leads from the shape to the capsule.
struct Separation {
    btScalar gap;
    btVector3 point;
    btVector3 normal;

    Contact At(btScalar distance) const { return {float(distance), FromBullet(point), FromBullet(normal)}; }
};

// Measured between the cores, with the radii taken off afterwards, so round shapes are exact and a shallow overlap
// costs no more than a gap. Nothing when the cores themselves meet.
std::optional<Separation> Separate(const Capsule& capsule, const btVector3& offset, const ConvexShape& shape) {
    const std::array ends{capsule.bottom, capsule.top};
    const PointSetShape segment(ends, 0, offset);
    const PointSetShape hull(shape.points, 0);
    const btTransform& identity = btTransform::getIdentity();
    const btVector3 guess = ToBullet(capsule.bottom - shape.points.front()) + offset;
    btGjkEpaSolver2::sResults result;
    if (!btGjkEpaSolver2::Distance(&segment, identity, &hull, identity, guess, result)) return std::nullopt;
    // Cores this close count as meeting, since the normal comes from the tiny vector between them
    // and would be unreliable.
    if (result.distance < TOUCH_GAP / 100) return std::nullopt;
    // Cores 0.3 apart with radii 0.4 and 0 give a gap of -0.1.
    return Separation{result.distance - capsule.radius - shape.radius,
                      result.witnesses[1] + result.normal * shape.radius, result.normal};
}

Contact MeasureDeepOverlap(const Capsule& capsule, const ConvexShape& shape) {
    const std::array ends{capsule.bottom, capsule.top};
    const PointSetShape first(ends, capsule.radius);
    const PointSetShape second(shape.points, shape.radius);
    const btTransform& identity = btTransform::getIdentity();
    btGjkEpaSolver2::sResults result;
    if (!btGjkEpaSolver2::Penetration(&first, identity, &second, identity, {0, 1, 0}, result)) {
        // If the solver finds no answer, the caller still gets a usable way out: one capsule
        // radius, straight up.
        return {-capsule.radius, capsule.bottom, {0, 1, 0}};
    }
    // Bullet reports the depth as a negative distance, which matches the sign of a gap.
    return {float(result.distance), FromBullet(result.witnesses[1]), FromBullet(result.normal)};
}

}

std::vector<Vec3> BoxCorners(Vec3 center, Vec3 halfExtents, Quat rotation) {
    std::vector<Vec3> corners;
    for (const float x : {-1.0f, 1.0f}) {
        for (const float y : {-1.0f, 1.0f}) {
            for (const float z : {-1.0f, 1.0f}) corners.push_back(center + rotation * (halfExtents * Vec3(x, y, z)));
        }
    }
    return corners;
}

Bounds Bounds::Of(const ConvexShape& shape) {
    // Starting from the first point means that an empty shape is not allowed.
    Bounds bounds{shape.points.front(), shape.points.front()};
    for (const Vec3& point : shape.points) bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    return bounds.Grown(shape.radius);
}

Bounds Bounds::Of(const Capsule& capsule) {
    return Bounds{glm::min(capsule.bottom, capsule.top), glm::max(capsule.bottom, capsule.top)}.Grown(capsule.radius);
}

bool Bounds::Overlaps(const Bounds& other) const {
    // Boxes that merely touch count as overlapping.
    return min.x <= other.max.x && max.x >= other.min.x && min.z <= other.max.z && max.z >= other.min.z &&
           min.y <= other.max.y && max.y >= other.min.y;
}

Contact MeasureGap(const Capsule& capsule, const ConvexShape& shape) {
    const auto separation = Separate(capsule, {0, 0, 0}, shape);
    return separation ? separation->At(separation->gap) : MeasureDeepOverlap(capsule, shape);
}

bool Overlaps(const Capsule& capsule, const ConvexShape& shape) {
    const auto separation = Separate(capsule, {0, 0, 0}, shape);
    return !separation || separation->gap <= 0;
}

// Each step goes as far as the plane that separates the two allows, which never passes the shape, however thin.
std::optional<Contact> Sweep(const Capsule& capsule, Vec3 direction, float maxDistance, const ConvexShape& shape,
                             StartOverlap startOverlap) {
    const btVector3 along = ToBullet(direction);
    auto separation = Separate(capsule, {0, 0, 0}, shape);
    // Cores that meet at the start give no hit in either mode. With a shallower overlap, Blocks
    // goes on to the loop, which reports a hit at distance 0 if the motion leads deeper in.
    if (!separation || (separation->gap < 0 && startOverlap == StartOverlap::Ignored)) return std::nullopt;

    btScalar distance = 0;
    for (int step = 0; step < MAX_SWEEP_STEPS; ++step) {
        const btScalar closingRate = -along.dot(separation->normal);
        // Moving away or along the surface never hits, so a capsule that starts in contact can
        // still leave or slide.
        if (closingRate < MIN_CLOSING_RATE) return std::nullopt;
        if (separation->gap <= TOUCH_GAP) break;
        // Stopping half a TOUCH_GAP short lands within the tolerance on a flat face: a gap of 1
        // closing at 0.5 per metre gives 1.9998 metres, which leaves 0.0001 and ends the loop on
        // the next pass.
        distance += (separation->gap - TOUCH_GAP / 2) / closingRate;
        if (distance > maxDistance) return std::nullopt;
        const auto next = Separate(capsule, along * distance, shape);
        // If rounding brings the cores together, the last known point and normal are still good to
        // report.
        if (!next) break;
        separation = next;
    }
    // Running out of steps also ends here, as a hit at the distance reached so far.
    return separation->At(distance);
}

}
