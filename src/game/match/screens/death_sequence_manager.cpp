#include "game/match/screens/death_sequence_manager.h"

#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "game/app/scene_names.h"
#include "game/match/nextbots/enemy_manager.h"
#include "game/player/look/player_look.h"

namespace Orvandel {
namespace {

using namespace Engine;
using Games::Match::MatchEndReason;
using Games::Match::MatchPhase;

constexpr float END_RISE = 1.2f;  // metres above the point looked at
constexpr float MIN_OFFSET_SQUARED = 0.01f;
constexpr float CAMERA_RADIUS = 0.25f;                                         // keeps the near plane out of a wall
constexpr float SWINGS[] = {30, -30, 60, -60, 90, -90, 120, -120, 150, -150};  // degrees, the best first
constexpr float ROOM_WORTH_A_SWING = 0.5f;                                     // metres

// As far toward `to` as the map allows. From behind a ceiling or a wall, the player would see nothing of the catcher.
Vec3 StopShortOfWalls(World& world, Vec3 from, Vec3 to) {
    const Vec3 direction = Normalized(to - from);
    const auto hit = world.Get<Physics>().SphereCast(from, CAMERA_RADIUS, direction, glm::distance(from, to),
                                                     LayerBit(Layers::DEFAULT));
    return hit ? from + direction * hit->distance : to;
}

Vec3 DirectionAway(Vec3 aim, Vec3 camera) {
    const Vec3 offset = Horizontal(camera - aim);
    return LengthSquared(offset) < MIN_OFFSET_SQUARED ? -FORWARD : Normalized(offset);
}

// Most players are caught with their backs to a wall, where the view would end up in the catcher's face. It then
// swings round the catcher toward the open, as long as it can fly there from `start`.
Vec3 FindViewpoint(World& world, Vec3 start, Vec3 aim, Vec3 offset) {
    Vec3 best = StopShortOfWalls(world, aim, aim + offset);
    for (const float swing : SWINGS) {
        const Vec3 point = StopShortOfWalls(world, aim, aim + Euler(0, swing, 0) * offset);
        const bool isRoomier = glm::distance(point, aim) > glm::distance(best, aim) + ROOM_WORTH_A_SWING;
        if (isRoomier && !world.Get<Physics>().Linecast(start, point, LayerBit(Layers::DEFAULT))) best = point;
    }
    return best;
}

void TakeFromPlayer(Object& camera) {
    if (auto* look = camera.GetInParent<Games::Player::PlayerLook>()) look->SetEnabled(false);
    // The hands and the weapon hang under the camera, and must not fly along.
    for (const auto& child : camera.Children()) child->SetActive(false);
    const Vec3 position = camera.Position();
    const Quat rotation = camera.Rotation();
    camera.SetParent(nullptr);
    camera.SetPosition(position);
    camera.SetRotation(rotation);
}

}

void DeathSequenceManager::Construct(Games::Match::MatchDirector& director) {
    _director = &director;
    director.OnPhaseChangedEvent.Listen(*this, [this](Sender) { OnPhaseChanged(); });
}

void DeathSequenceManager::OnPhaseChanged() {
    if (_isPlayed || _director->Phase() != MatchPhase::Results || _director->EndReason() != MatchEndReason::Caught)
        return;
    _isPlayed = true;
    StartRoutine(Fly(_director->Catcher()));
}

Routine DeathSequenceManager::Fly(Handle<EnemyManager> bot) {
    const Camera* main = Camera::Main(GetWorld());
    if (!main) {
        _isFinished = true;
        co_return;
    }
    Object& camera = main->GetObject();
    TakeFromPlayer(camera);
    const Vec3 start = StopShortOfWalls(GetWorld(), camera.Position(), camera.Position() + UP * upOffset);
    camera.SetPosition(start);

    if (bot) {
        Vec3 aim = bot->GetObject().Position() + UP * botHeight;
        const Vec3 end =
            FindViewpoint(GetWorld(), start, aim, DirectionAway(aim, start) * distanceToBot + UP * END_RISE);
        for (float elapsed = 0; elapsed < flyDuration;) {
            if (bot) aim = bot->GetObject().Position() + UP * botHeight;
            elapsed += GetClock().UnscaledDeltaTime();
            camera.SetPosition(Lerp(start, end, glm::smoothstep(0.0f, flyDuration, elapsed)));
            camera.SetRotation(LookRotation(aim - camera.Position()));
            co_await NextFrame{};
        }
    }
    _isFinished = true;
}

}
