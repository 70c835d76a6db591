/*
 * Fills the map with bots through the shared fleet. Construct must supply the fleet and the
 * session before OnStart, which hands the fleet the mode's chase settings before the first spawn.
 * The points come from the mode controller through SetPoints.
 */
#include "game/match/modes/bot_spawners.h"

#include "engine/core/log.h"
#include "engine/core/random.h"

namespace Orvandel {

void BotSpawner::Construct(Games::NextBots::NextbotFleet& fleet, Session::GameSessionService& session) {
    _fleet = &fleet;
    _session = &session;
}

bool BotSpawner::HasLooksAndPoints() const {
    return !_session->SelectedBots().empty() && !_points.empty();
}

bool BotSpawner::TrySpawnRandom() {
    // The check for empty lists comes first because a random index needs at least one look to
    // choose: with 3 looks it is 0, 1 or 2.
    if (!HasLooksAndPoints() || !_fleet->HasRoom()) return false;
    const ItemList& looks = _session->SelectedBots();
    const ItemPtr& look = looks[GetRandom().Range(0, static_cast<int>(looks.size()))];
    return _fleet->TrySpawn(this, look, _fleet->PickSpawnPosition(_points));
}

void SpawnedBots::OnStart() {
    _fleet->Configure(&_chaseSettings);
    const ItemList& looks = _session->SelectedBots();
    if (looks.empty()) return Engine::Log::Warning("[SpawnedBots] Нет выбранных ботов — спавнить нечего.");
    if (_points.empty()) return Engine::Log::Warning("[SpawnedBots] Нет точек спавна.");

    for (const ItemPtr& look : looks) {
        if (!_fleet->TrySpawn(this, look, _fleet->PickSpawnPosition(_points))) break;
    }
}

void SpawnerNextBotsShooter::OnStart() {
    _fleet->Configure(&_chaseSettings);
    // A kill is only counted here; OnUpdate does the spawning, so no bot is added in the middle of
    // the fleet's kill event.
    _kills = _fleet->OnBotKilledEvent.Subscribe([this](EnemyManager&) { OnBotKilled(); });

    std::size_t toSpawn = _session->SelectedBots().size();
    while (toSpawn > 0 && TrySpawnRandom()) --toSpawn;
}

// A respawn that fails stays in the count and is tried again at the next update.
void SpawnerNextBotsShooter::OnUpdate() {
    while (_pendingRespawns > 0 && TrySpawnRandom()) --_pendingRespawns;
}

}
