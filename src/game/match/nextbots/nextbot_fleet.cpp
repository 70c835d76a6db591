/*
 * Bots move between two lists: the alive ones, which Tick drives, and the pool, which TrySpawn
 * tries before it makes a new bot. A death moves one bot to the pool, and the Stopped state moves
 * the whole alive list there. Configure has to come first: without settings TrySpawn refuses, Tick
 * does nothing and PickSpawnPosition falls back to the player's feet.
 */
#include "game/match/nextbots/nextbot_fleet.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "game/match/nextbots/chase_target.h"
#include "game/match/nextbots/nav_mesh_query.h"
#include "game/match/nextbots/nextbot_chaser.h"
#include "game/player/movement/player_motor.h"

namespace Orvandel::Games::NextBots {

using namespace Engine;

NextbotFleet::NextbotFleet(Scene& scene, NavMeshQuery& nav, ChaseTarget& target)
    : _scene(scene), _nav(nav), _target(target) {}

bool NextbotFleet::HasRoom() const {
    return _settings && FleetRules::CanSpawn(_state, static_cast<int>(_alive.size()), _settings->MaxAlive);
}

void NextbotFleet::Configure(const ChaseSettings* settings) {
    if (!settings) return Log::Error("[NextbotFleet] Не заданы настройки погони — флот не настроен.");
    _settings = settings;
    _tuning = settings->DriveTuning();
    _alive.reserve(settings->MaxAlive);
    _pool.reserve(settings->MaxAlive);
    _alivePositions.reserve(settings->MaxAlive);
}

bool NextbotFleet::TrySpawn(Sender sender, const ItemPtr& look, Vec3 position) {
    if (!_settings) {
        Log::Error("[NextbotFleet] TrySpawn до Configure — спавнить нечем.");
        return false;
    }
    if (!look || !HasRoom()) return false;

    // A pooled bot and a new one both go through Spawn below, so look, place and speed are set
    // afresh on each use.
    EnemyManager* pooled = TakeFromPool();
    EnemyManager& bot = pooled ? *pooled : Create(position);
    const float speed =
        FleetRules::PickSpeed(_target.Motor().RunSpeed(), _settings->MinSpeedFraction, _settings->MaxSpeedFraction,
                              _settings->SpeedCeilingFraction, _speedScale, _scene.GetWorld().GetRandom().Value());
    bot.Spawn(look, position, speed, *_settings);
    _alive.emplace_back(bot);
    OnFleetChangedEvent.Raise(sender);
    return true;
}

Vec3 NextbotFleet::PickSpawnPosition(const SpawnPointList& points) {
    const Vec3 feet = _target.Feet();
    if (!_settings || points.empty()) {
        Log::Error("[NextbotFleet] Нет настроек или точек спавна — бот выйдет у игрока.");
        return feet;
    }
    // The lists are compared element by element, so the points are snapped to the mesh again only
    // when the list's contents differ.
    if (points != _anchorsSource) RebuildAnchors(points);

    Random& random = _scene.GetWorld().GetRandom();
    const int anchor = FleetRules::PickSpawnIndex(_spawnAnchors, feet, _settings->MinSpawnDistance, random.Value());
    if (anchor < 0) {
        Log::Error("[NextbotFleet] Все точки спавна пусты — бот выйдет у игрока.");
        return feet;
    }

    // Bots move between spawns, so their positions are gathered anew for each pick.
    CollectAlivePositions();
    Vec3 spot = FleetRules::FreeSpotAround(_spawnAnchors[anchor], _alivePositions, SPREAD_RADIUS, SPREAD_RINGS,
                                           SPREAD_STEPS, random.Range(0.0f, FULL_TURN_DEGREES));
    if (!_nav.TrySnap(spot, SPAWN_SNAP_RADIUS, spot)) {
        Log::Warning(
            "[NextbotFleet] Под точкой выхода бота нет навмеша — бот выйдет как есть: ({:.2f}, {:.2f}, {:.2f})", spot.x,
            spot.y, spot.z);
    }
    return spot;
}

void NextbotFleet::SetState(Sender sender, FleetState state) {
    if (state == _state) return;
    _state = state;
    // Only Stopped empties the alive list; the other states leave it as it is. The event is raised
    // once for the whole batch, after the list is empty.
    if (state != FleetState::Stopped || _alive.empty()) return;

    for (const auto& bot : _alive) {
        bot->Despawn();
        _pool.push_back(bot);
    }
    _alive.clear();
    OnFleetChangedEvent.Raise(sender);
}

void NextbotFleet::SetSpeedScale(Sender, float scale) {
    // A negative scale counts as zero: -0.5 is stored as 0.
    _speedScale = std::max(0.0f, scale);
}

void NextbotFleet::Tick() {
    if (!_settings || _state != FleetState::Drive) return;
    const Vec3 feet = _target.Feet();
    const float deltaTime = _scene.GetWorld().GetClock().DeltaTime();
    for (const auto& bot : _alive) bot->Chaser->Drive(_nav, feet, _tuning, deltaTime);
}

void NextbotFleet::Dispose() {
    _deaths.Clear();
    _alive.clear();
    _pool.clear();
    _spawnAnchors.clear();
    _anchorsSource.clear();
}

EnemyManager* NextbotFleet::TakeFromPool() {
    EnemyManager* bot = nullptr;
    // The pop runs after each read, so the bot that is found leaves the pool too, and handles that
    // give null are dropped on the way. With a null handle on top of a live bot, the first pass
    // drops the null and the second takes the bot out and ends the loop.
    for (; !bot && !_pool.empty(); _pool.pop_back()) bot = _pool.back().Get();
    return bot;
}

EnemyManager& NextbotFleet::Create(Vec3 position) {
    EnemyManager& bot = _scene.Instantiate("Nextbot", nullptr, [&](Object& body) -> EnemyManager& {
        body.SetPosition(position);
        return _settings->BotTemplate(body);
    });
    // Subscribed once, when the bot is made. A pooled bot keeps its subscription, so subscribing
    // again on reuse would call OnBotDied twice for one death.
    _deaths += bot.onDeathBot.Subscribe([this](Object& body, const ItemPtr&) { OnBotDied(body); });
    return bot;
}

void NextbotFleet::OnBotDied(const Object& body) {
    const auto entry = std::ranges::find_if(_alive, [&](const auto& bot) { return &bot->GetObject() == &body; });
    // A body that is not in the alive list is ignored, so a second report of the same death
    // changes nothing.
    if (entry == _alive.end()) return;

    // The reference is taken before the erase, which invalidates `entry`. Both events come after
    // the move, so their handlers see the bot already out of the alive list.
    EnemyManager& bot = **entry;
    _alive.erase(entry);
    _pool.emplace_back(bot);
    OnBotKilledEvent.Raise(bot);
    OnFleetChangedEvent.Raise(this);
}

void NextbotFleet::RebuildAnchors(const SpawnPointList& points) {
    _anchorsSource = points;
    _spawnAnchors.clear();
    for (const auto& point : points) {
        // Null points add no anchor, so an anchor's index can differ from its point's.
        if (point) _nav.TrySnap(point->Position(), SPAWN_SNAP_RADIUS, _spawnAnchors.emplace_back());
    }
}

void NextbotFleet::CollectAlivePositions() {
    _alivePositions.clear();
    for (const auto& bot : _alive) _alivePositions.push_back(bot->GetObject().Position());
}

}
