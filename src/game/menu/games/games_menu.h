/*
 * Takes the player from a game tab to a map tile and on to the match. Tabs create the tiles, tiles
 * report presses through an event, and the manager keeps at most one of them chosen. The plain
 * pointers here do not own what they point to: widgets belong to the scene, and map data to the
 * game content.
 */
#pragma once

#include "game/app/ui/ui_kit.h"
#include "game/data/catalog/item.h"
#include "game/data/game_content.h"

namespace Orvandel {

namespace Loading {
class SceneFlowService;
}
namespace Session {
class GameSessionService;
}
class GamesMapManager;
class SwitcherManager;
class UI_MenuSelectItemsGame;
struct MenuFrame;

// One map's tile.
class MapButton final : public Engine::Component {
public:
    // Passes the tile itself, so one handler in the manager can serve every tile and read its map.
    Engine::Event<MapButton&> OnButtonClicked;

    static MapButton& Build(Widget parent);

    void Refresh(const GameMenuInfo& map);
    void OnClickButton() { OnButtonClicked.Raise(*this); }
    // Refresh must have been called first, as there is no map before it.
    const GameMenuInfo& Map() const { return *_map; }
    void SetSelected(bool isSelected) { _selection->SetActive(isSelected); }

private:
    const GameMenuInfo* _map = nullptr;
    Engine::Image* _imageMap = nullptr;
    Engine::Text* _textNameMap = nullptr;
    Engine::Text* _textLimit = nullptr;
    Engine::Object* _selection = nullptr;
};

// One game's tab. The current tab is the one that cannot be pressed.
class UI_GameSelection final : public Engine::UiComponent {
public:
    // The container and the description are shared by all tabs, and the game is kept by address,
    // so it must outlive the tab.
    static UI_GameSelection& Build(Widget parent, const MapGameInfo& game, Widget container, Engine::Text& description,
                                   GamesMapManager& manager);

    // Fills the container with this game's maps.
    void OnClickGame();

    void Refresh(const Engine::UiPlacement& placement, float seconds) override;

private:
    void ClearContainer();

    const MapGameInfo* _mapeInfo = nullptr;
    Engine::Button* _button = nullptr;
    Engine::Image* _icon = nullptr;
    Engine::Text* _description = nullptr;
    Engine::Object* _container = nullptr;
    GamesMapManager* _gamesMapManager = nullptr;
};

// Keeps the chosen map, and hands it and the chosen chasers to the match.
class GamesMapManager final : public Engine::Component {
public:
    static GamesMapManager& Build(const MenuFrame& frame);
    void Construct(Session::GameSessionService& session, Loading::SceneFlowService& sceneFlow);

    // Toggles: pressing the chosen tile again clears the choice.
    void OnMapClicked(MapButton& clickedButton);
    void DeselectButton();
    void ClickOnPlay();
    // Takes only the bots; the map is read from the tile that is still chosen at that moment.
    void StartGame(const ItemList& bots);

    void OnCreate() override;

private:
    Session::GameSessionService* _session = nullptr;
    Loading::SceneFlowService* _sceneFlow = nullptr;
    SwitcherManager* _switcher = nullptr;
    UI_MenuSelectItemsGame* _menuSelectItemsGame = nullptr;
    // The tab opened on creation; null when the content lists no games.
    UI_GameSelection* _firstGame = nullptr;
    Engine::Button* _buttonStartGame = nullptr;
    Engine::Text* _choiceText = nullptr;
    // Null means that no map is chosen. Tiles are destroyed whenever a tab is pressed, so this
    // must be reset along with them.
    Engine::Handle<MapButton> _buttonMapSelect;
};

}
