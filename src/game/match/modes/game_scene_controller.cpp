/*
 * Prepares a map for play in one pass at the scene's start: finds the spawn points, settles the
 * mode, activates that mode's group, places the player and then reports the step to the loading
 * screen. Construct has to come before OnStart, which uses both the session and the loading
 * service. IsModeActivated turns true only at the end, when the group is on and the player has
 * been placed.
 */
#include "game/match/modes/game_scene_controller.h"

#include <array>

#include "engine/core/log.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "game/app/scene_names.h"
#include "game/data/catalog/game_menu_info.h"
#include "game/player/health/player_controller_manager.h"

namespace Orvandel {

using namespace Engine;

namespace {

// Metres.
constexpr float GROUND_PROBE_RISE = 4;
// Counted from the raised start: for a spawn point at height 2 the ray runs from 6 down to -74.
// The rise lets it find ground that lies a little above the marker.
constexpr float GROUND_PROBE_LENGTH = 80;
constexpr float GROUND_GAP = 0.05f;
constexpr float RISE_WITHOUT_CONTROLLER = 1;

// The most hits that one probe can look through; the buffer is on the stack and does not grow.
constexpr std::size_t GROUND_HITS_CAPACITY = 16;

std::optional<float> GroundHeightUnder(Vec3 point, Object& player) {
    std::array<RaycastHit, GROUND_HITS_CAPACITY> buffer;
    Physics& physics = player.GetWorld().Get<Physics>();
    for (const RaycastHit& hit :
         physics.RaycastAll(point + UP * GROUND_PROBE_RISE, DOWN, GROUND_PROBE_LENGTH, buffer)) {
        // The player may be standing in the ray's path, so hits on anything under the player's own
        // root are passed over. Otherwise the player could be placed on top of their own collider.
        if (&hit.collider->GetObject().Root() != &player.Root()) return hit.point.y;
    }
    return std::nullopt;
}

}

void GameSceneController::Construct(Session::GameSessionService& session, Loading::LoadingScreenService& loading) {
    _session = &session;
    _loading = &loading;
}

void GameSceneController::OnStart() {
    using namespace Loading::LoadingSteps;
    const GameModeContext context{GetSpawnPoint(), GetSpawnPoints()};
    ActivateMode(ResolveMode(), context);
    PlacePlayer(context.SpawnPoint);
    _loading->TryReport(this, MODE_ACTIVATED_PROGRESS, MODE_ACTIVATE_LABEL);
    _isModeActivated = true;
}

// The map chosen in the session decides; the default serves only when none was chosen.
GameMode GameSceneController::ResolveMode() const {
    return _session->HasSelectedMap() ? _session->SelectedMap()->GameMode() : _defaultMode;
}

const Object* GameSceneController::GetSpawnPoint() const {
    return _useSpawnPointTag ? GetScene().FindWithTag(Tags::SPAWN_PLAYER) : nullptr;
}

const SpawnPointList* GameSceneController::GetSpawnPoints() const {
    const Spawners* spawners = GetScene().Find<Spawners>();
    return spawners ? &spawners->pointsSpawn : nullptr;
}

// The chosen group comes last, so that an extra object which it shares with another group ends up active.
void GameSceneController::ActivateMode(GameMode mode, const GameModeContext& context) {
    GameModeController* chosen = nullptr;
    // Inactive groups have to be searched too, because the builder creates every mode group
    // switched off.
    for (auto* group : GetScene().FindAll<GameModeController>(Search::IncludeInactive)) {
        if (group->Mode() == mode) {
            chosen = group;
        } else {
            group->Deactivate();
        }
    }
    if (chosen) return chosen->Activate(context);
    // Reached when no group has the mode. The other groups are off by then, and OnStart still goes
    // on to place the player.
    Log::Error("[GameSceneController] Нет GameModeController для режима {}.", NameOf(mode));
}

void GameSceneController::PlacePlayer(const Object* spawnPoint) {
    const auto* manager = GetScene().Find<PlayerControllerManager>();
    if (!spawnPoint || !manager) return;
    Object& player = manager->GetObject();
    auto* controller = player.Get<CharacterController>();

    Vec3 position = spawnPoint->Position();
    // Without ground under the point, the height of the marker itself is kept.
    if (const auto ground = GroundHeightUnder(position, player)) {
        // The position is that of the controller's middle, hence half its height. With ground at 2
        // and a controller 1.8 high, y becomes 2 + 0.9 + 0.05 = 2.95, and the gap keeps the
        // capsule from starting in contact with the floor.
        position.y = *ground + (controller ? controller->Height() / 2 + GROUND_GAP : RISE_WITHOUT_CONTROLLER);
    }
    // Switching the controller off makes it forget the ground that it stood on.
    if (controller) controller->SetEnabled(false);
    player.SetPosition(position);
    if (controller) controller->SetEnabled(true);
}

}
