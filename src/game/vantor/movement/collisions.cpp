/*
 * Casts from the capsule each frame to refresh the ground, slope, wall and ceiling data that the
 * movement modules read, then compares heights to tell a landing. The casts derive from the
 * capsule's current size, so they follow a crouch, while the upward reach rests on the height at
 * start.
 */
#include "game/vantor/movement/collisions.h"

#include <utility>

#include "engine/physics/character_controller.h"
#include "game/vantor/movement/player_controller.h"

namespace Vantor {

using namespace Engine;

namespace {

bool Store(const std::optional<RaycastHit>& found, RaycastHit& hit) {
    // A miss overwrites the old hit, so no stale collider or normal stays behind.
    hit = found.value_or(RaycastHit());
    return found.has_value();
}

}

void Collisions::OnStart() {
    _playerController = &GetObject().Require<PlayerController>();
    _initialHeight = _playerController->characterController->Height();
    _lastYPos = GetObject().Position().y;
}

void Collisions::OnUpdate() {
    Physics& physics = GetWorld().Get<Physics>();
    const CharacterController& capsule = *_playerController->characterController;
    const float height = capsule.Height(), radius = capsule.Radius(), skin = capsule.SkinWidth();
    const float toBottomSphere = height / 2 - radius;
    const float reach = 2 * (_initialHeight + skin);
    const Vec3 position = GetObject().Position();

    // For height 2, radius 0.5 and skin 0.08 the sphere travels 0.5 + 0.16, so ground up to 0.16
    // below the foot counts.
    isGrounded = Store(physics.SphereCast(position, radius, DOWN, toBottomSphere + 2 * skin, groundLayer), groundHit);

    // This longer cast still finds the slope when the player is a little above the ground.
    Store(physics.SphereCast(position, radius, DOWN, height + 2 * skin, groundLayer), downHit);
    slopeNormal = downHit.normal;
    slopeAngle = Angle(UP, slopeNormal);

    const Vec3 bottomSphere = position - UP * toBottomSphere;
    frontCollision =
        Store(physics.SphereCast(bottomSphere, radius, GetObject().Forward(), radius / 2, ~ignoredLayers), frontHit);

    // Under an open sky the head room is as far as the cast looked.
    const bool hasCeiling = Store(physics.SphereCast(position, radius, UP, reach, ~ignoredLayers), aboveHit);
    aboveDistance = (hasCeiling ? glm::distance(position, aboveHit.point) : reach + radius) - (height / 2 + skin);

    // Needs the isGrounded of this frame, set above.
    DetectLanding();

    Store(physics.Raycast(position, DOWN, reach, ~ignoredLayers), downLineHit);
    slopeAngle1 = Angle(UP, downLineHit.normal);
}

void Collisions::DetectLanding() {
    const float height = GetObject().Position().y;
    if (!isGrounded) {
        // The start of the descent is noted once. Until then the last ground height stands, so
        // landing on a higher ledge while still rising gives a negative drop.
        if (!_fallingStarted && _playerController->playerVelocity.y < 0) {
            _lastYPos = height;
            _fallingStarted = true;
        }
        _landed = false;
        return;
    }

    // It follows the ground too, or a walk down the stairs would count toward the next landing.
    const float drop = std::exchange(_lastYPos, height) - height;
    _fallingStarted = false;
    // The exchange comes first so that the landing is marked even when the drop is not positive;
    // later frames on the ground then raise nothing.
    if (std::exchange(_landed, true) || drop <= 0) return;
    OnLand.Raise();
    onFall.Raise(drop);
}

}
