#pragma once

#include "engine/ui/text.h"
#include "game/app/session/game_session_service.h"
#include "game/data/catalog/game_menu_info.h"

namespace Orvandel {

// Writes the map's names and description on the start screen.
class UI_MenuStart final : public Engine::Component {
public:
    // The scene's own entry, for when no map is selected. Without either, the texts stay as they were laid out.
    const GameMenuInfo* gameInfo = nullptr;
    Engine::Text* NameMap = nullptr;
    Engine::Text* NameGame = nullptr;
    Engine::Text* DescriptionText = nullptr;

    void Construct(const Session::GameSessionService& session) { _session = &session; }

    void OnStart() override {
        const GameMenuInfo* map = _session->HasSelectedMap() ? _session->SelectedMap() : gameInfo;
        if (!map) return;
        NameMap->SetText(map->NameMap());
        NameGame->SetText(map->NameGame());
        DescriptionText->SetText(map->DescriptionGame());
    }

private:
    const Session::GameSessionService* _session = nullptr;
};

}
