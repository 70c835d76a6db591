/*
 * Replaces or empties the map and the bots as a pair, and raises the change event after both are
 * in place, so that a listener reads a matching selection.
 */
#include "game/app/session/game_session_service.h"

namespace Orvandel::Session {

bool GameSessionService::TrySetSelection(Engine::Sender sender, const GameMenuInfo* map,
                                         std::vector<std::shared_ptr<IItem>> bots) {
    // Returns before anything is touched: the former selection stays and no event is raised.
    if (!map) return false;
    std::erase(bots, nullptr);
    _selectedMap = map;
    _selectedBots = std::move(bots);
    OnSessionChangedEvent.Raise(sender);
    return true;
}

void GameSessionService::SetBotsWithoutMap(Engine::Sender sender, std::vector<std::shared_ptr<IItem>> bots) {
    _selectedMap = nullptr;
    _selectedBots = std::move(bots);
    std::erase(_selectedBots, nullptr);
    OnSessionChangedEvent.Raise(sender);
}

void GameSessionService::Clear(Engine::Sender sender) {
    _selectedMap = nullptr;
    _selectedBots.clear();
    OnSessionChangedEvent.Raise(sender);
}

}
