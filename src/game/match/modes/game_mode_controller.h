#pragma once

#include "game/data/catalog/enums.h"
#include "game/match/nextbots/spawn_points.h"

namespace Orvandel {

class IBotSpawner {
public:
    virtual const SpawnPointList& Points() const = 0;
    virtual void SetPoints(SpawnPointList points) = 0;

protected:
    ~IBotSpawner() = default;
};

// The map's bot spawn points, for whichever mode is played.
class Spawners : public Engine::Component {
public:
    SpawnPointList pointsSpawn;
};

// Either may be null.
struct GameModeContext {
    const Engine::Object* SpawnPoint = nullptr;
    const SpawnPointList* SpawnPoints = nullptr;
};

// The root of the objects that live only in one game mode.
class GameModeController : public Engine::Component {
public:
    // The spawner, if there is one, belongs to this group.
    explicit GameModeController(GameMode mode, IBotSpawner* botSpawner = nullptr)
        : _mode(mode), _botSpawner(botSpawner) {}

    GameMode Mode() const { return _mode; }
    IBotSpawner* BotSpawner() const { return _botSpawner; }

    // An object outside the group, such as a part of the HUD, that is switched on and off with it.
    void AddExtraObject(Engine::Object& object) { _extraObjects.emplace_back(object); }

    virtual void Activate(const GameModeContext& context);
    virtual void Deactivate() { SetActive(false); }

private:
    void SetActive(bool state);

    GameMode _mode;
    IBotSpawner* _botSpawner;
    std::vector<Engine::Handle<Engine::Object>> _extraObjects;
};

}
