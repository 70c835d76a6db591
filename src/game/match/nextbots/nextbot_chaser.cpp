/*
 * Moves one bot by one of three means for each call of Drive. A hop under way takes the whole
 * call; otherwise the timers run, the route is renewed when due, and the bot either breaches or
 * follows its corners. Repath sets _canReach, which steers the rest: while it is false the stall
 * time grows and hops are allowed. ResetForSpawn has to come before the first Drive, as it sets
 * the speed.
 */
#include "game/match/nextbots/nextbot_chaser.h"

#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "game/match/nextbots/nav_mesh_query.h"

namespace Orvandel::Games::NextBots {

using namespace Engine;
using namespace ChaseRules;

void NextbotChaser::ResetForSpawn(Vec3 position, float speed, float repathSeconds) {
    GetObject().SetPosition(position);
    _speed = speed;
    // Has to precede the random cooldown below, which it would reset to 0.
    ClearMotion();
    // Bots that spawn together then look for their paths on different frames.
    _repathCooldown = GetRandom().Range(0.0f, repathSeconds);
    IgnorePlayerPush();
}

// A corner count of 0 means that there is no route, so the old _path may stay as it is. The speed
// is kept too.
void NextbotChaser::ClearMotion() {
    _stalledSeconds = _repathCooldown = _hopCooldown = _hopElapsed = 0;
    _cornerCount = _cornerIndex = 0;
    _isHopping = _canReach = false;
}

void NextbotChaser::IgnorePlayerPush() {
    auto* capsule = GetObject().Get<CapsuleCollider>();
    CharacterController* player = _target ? _target->Controller() : nullptr;
    if (capsule && player) capsule->IgnoreCollision(*player);
}

void NextbotChaser::Drive(NavMeshQuery& nav, Vec3 targetFeet, const ChaseDriveTuning& tuning, float deltaTime) {
    if (deltaTime <= 0) return;
    // The timers stand still during a hop. A cooldown of 1.5 s thus runs from the landing, and
    // after a hop of 0.5 s the next can start about 2 s after the last began.
    if (_isHopping) return ContinueHop(tuning, deltaTime);

    _repathCooldown -= deltaTime;
    _hopCooldown -= deltaTime;
    _stalledSeconds = NextStall(_stalledSeconds, _canReach, deltaTime);
    if (_repathCooldown <= 0) {
        Repath(nav, targetFeet, tuning);
        _repathCooldown = tuning.RepathSeconds;
        // Hops are only tried right after a repath, so that they are judged by a fresh _canReach.
        if (TryStartHop(targetFeet, tuning)) return;
    }

    // A breach outranks a partial path. Repaths go on meanwhile, and the first one that reaches
    // the player clears the stall on the next call, which puts the bot back on its route.
    if (IsBreaching(_stalledSeconds, tuning.BreachSeconds)) {
        Object& body = GetObject();
        body.SetPosition(BreachPoint(body.Position(), targetFeet, _speed, tuning.BreachSpeedFactor, deltaTime));
    } else if (_cornerCount > 0) {
        FollowPath(deltaTime);
    }
}

void NextbotChaser::Repath(NavMeshQuery& nav, Vec3 targetFeet, const ChaseDriveTuning& tuning) {
    // Cleared first, so that each early return below leaves the bot without a route.
    _cornerCount = 0;
    _canReach = false;

    const Vec3 position = GetObject().Position();
    Vec3 start, goal;
    // The result is ignored on purpose: a target off the mesh is still tried at its raw position,
    // while the bot itself must be near the mesh.
    nav.TrySnap(targetFeet, TARGET_SNAP_RADIUS, goal);
    if (!nav.TrySnap(position, SELF_SNAP_RADIUS, start) || !nav.TryPath(start, goal, _path)) return;

    const std::span<const Vec3> corners = _path.Corners();
    if (corners.empty()) return;
    _cornerCount = std::min(static_cast<int>(corners.size()), MAX_CORNERS);
    _cornerIndex = FirstCornerIndex(position, start, _cornerCount);
    // A complete path only leads to the snapped goal, which may be up to 3 m from the player. If
    // he stands 2 m beside it and the reach is 1.2 m, he counts as unreachable, and the bot may
    // hop or in time breach.
    _canReach = _path.Status() == NavMeshPathStatus::Complete &&
                IsWithinReach(corners[_cornerCount - 1], targetFeet, tuning.ReachRadius, tuning.ReachHeight);
}

void NextbotChaser::FollowPath(float deltaTime) {
    const Vec3 corner = _path.Corners()[_cornerIndex];
    const Vec3 position = MoveTowards(GetObject().Position(), corner, _speed * deltaTime);
    GetObject().SetPosition(position);
    _cornerIndex = AdvanceCorner(position, corner, _cornerIndex, _cornerCount);
}

bool NextbotChaser::TryStartHop(Vec3 targetFeet, const ChaseDriveTuning& tuning) {
    const Vec3 position = GetObject().Position();
    if (_hopCooldown > 0) return false;
    if (!CanHop(position, targetFeet, _canReach, tuning.HopMaxHorizontal, tuning.HopMaxVertical)) return false;
    if (!HasClearArc(position, targetFeet, tuning)) return false;

    _hopFrom = position;
    // Fixed at take-off, so the player can step out from under a hop.
    _hopTo = targetFeet;
    _hopElapsed = 0;
    _isHopping = true;
    _hopCooldown = tuning.HopCooldownSeconds;
    return true;
}

// Checks the curve as four straight pieces. For a level hop with an arc of 1.5 m their ends are
// 0.5, 1.625, 2, 1.625 and 0.5 m above the feet, clearance included.
bool NextbotChaser::HasClearArc(Vec3 from, Vec3 to, const ChaseDriveTuning& tuning) const {
    Physics& physics = GetWorld().Get<Physics>();
    const auto point = [&](int index) {
        const float t = static_cast<float>(index) / HOP_ARC_SEGMENTS;
        return HopPoint(from, to, tuning.HopArcMeters, t) + UP * HOP_CLEARANCE;
    };
    for (int segment = 0; segment < HOP_ARC_SEGMENTS; ++segment) {
        if (physics.Linecast(point(segment), point(segment + 1), tuning.ObstacleMask)) return false;
    }
    return true;
}

void NextbotChaser::ContinueHop(const ChaseDriveTuning& tuning, float deltaTime) {
    _hopElapsed += deltaTime;
    const float t = tuning.HopDurationSeconds > 0 ? _hopElapsed / tuning.HopDurationSeconds : 1;
    // The last frame usually overshoots t = 1; HopPoint clamps it, so the bot lands exactly on
    // _hopTo.
    GetObject().SetPosition(HopPoint(_hopFrom, _hopTo, tuning.HopArcMeters, t));
    if (t < 1) return;
    _isHopping = false;
    // The old route began at the take-off point, so the next call looks for a new one at once.
    _repathCooldown = 0;
}

}
