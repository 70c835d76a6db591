#pragma once

#include "game/app/loading/loading_screen_service.h"
#include "game/app/session/game_session_service.h"
#include "game/match/modes/game_mode_controller.h"

namespace Orvandel {

// Starts a map: switches on the group of the mode to be played, and puts the player on the ground.
class GameSceneController : public Engine::Component {
public:
    static constexpr int EXECUTION_ORDER = -500;

    explicit GameSceneController(GameMode defaultMode = GameMode::Run, bool useSpawnPointTag = true)
        : _defaultMode(defaultMode), _useSpawnPointTag(useSpawnPointTag) {}
    void Construct(Session::GameSessionService& session, Loading::LoadingScreenService& loading);

    // For a map that was started without a choice in the menu.
    GameMode DefaultMode() const { return _defaultMode; }
    bool IsModeActivated() const { return _isModeActivated; }

    GameMode ResolveMode() const;
    const Engine::Object* GetSpawnPoint() const;
    const SpawnPointList* GetSpawnPoints() const;
    void ActivateMode(GameMode mode, const GameModeContext& context);
    void PlacePlayer(const Engine::Object* spawnPoint);

    void OnStart() override;

private:
    GameMode _defaultMode;
    bool _useSpawnPointTag;
    Session::GameSessionService* _session = nullptr;
    Loading::LoadingScreenService* _loading = nullptr;
    bool _isModeActivated = false;
};

}
