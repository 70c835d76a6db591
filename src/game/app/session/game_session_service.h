#pragma once

#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/sender.h"

namespace Orvandel {
class GameMenuInfo;
class IItem;
}

namespace Orvandel::Session {

// Carries the map and the chasers picked in the menu into the match, and through every replay of it.
class GameSessionService {
public:
    Engine::Event<Engine::Sender> OnSessionChangedEvent;

    const GameMenuInfo* SelectedMap() const { return _selectedMap; }
    bool HasSelectedMap() const { return _selectedMap != nullptr; }
    // Never holds a null entry.
    const std::vector<std::shared_ptr<IItem>>& SelectedBots() const { return _selectedBots; }

    // Refuses a null map.
    bool TrySetSelection(Engine::Sender sender, const GameMenuInfo* map, std::vector<std::shared_ptr<IItem>> bots);
    // For a map that was started without the menu: it gets chasers, but counts as not selected.
    void SetBotsWithoutMap(Engine::Sender sender, std::vector<std::shared_ptr<IItem>> bots);
    void Clear(Engine::Sender sender);

private:
    const GameMenuInfo* _selectedMap = nullptr;
    std::vector<std::shared_ptr<IItem>> _selectedBots;
};

}
