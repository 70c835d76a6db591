/*
 * Builds the games page and carries the player's choice from a tab to a started match. Pressing a
 * tab refills one shared container with that game's tiles, and pressing a tile toggles it as the
 * chosen map. The play button then opens the bot page, and StartGame hands the map and the bots to
 * the session before the scene is loaded. The manager's handle to the chosen tile is the one
 * record of the choice, so whatever removes tiles must also reset it through DeselectButton.
 */
#include "game/menu/games/games_menu.h"

#include "engine/core/log.h"
#include "game/app/loading/scene_flow_service.h"
#include "game/app/session/game_session_service.h"
#include "game/menu/frame/menu_frame.h"
#include "game/menu/games/bot_selection.h"

namespace Orvandel {

using namespace Engine;

namespace {

constexpr float TABS_HEIGHT = 96;
constexpr float DESCRIPTION_HEIGHT = 72;
constexpr float FOOTER_HEIGHT = 120;
// Indexed by the number of a game mode, so the order has to follow that enum, and a new mode needs
// an icon here too.
constexpr const char* MODE_ICONS[] = {"run", "aim", "tower"};

}

MapButton& MapButton::Build(Widget parent) {
    const auto face = UiKit::Picture(parent).Named("MapTile").Cropped().Flex();
    face.Rounded(Theme::PANEL_CORNER).Border(Theme::BUTTON);
    auto& tile = face.Add<MapButton>();
    tile._imageMap = face;

    const auto plate = UiKit::Box(face, Theme::GROUND.WithAlpha(0.85f)).DockBottom(76, {10, 0, 10, 10});
    plate.Rounded(Theme::CORNER - 2).Row(8, {Theme::WIDE_GAP, 0});
    tile._textNameMap = UiKit::Heading(plate).Flex();
    UiKit::Icon(plate, "skull", 28).Tint(Theme::MUTED);
    tile._textLimit = UiKit::Caption(plate);

    // Built hidden and laid over the whole tile; SetSelected switches this object on and off, so
    // marking never touches the picture itself.
    const auto selection = UiKit::Box(face, Theme::CLEAR, "Selection").Fill().Hidden();
    selection.Rounded(Theme::PANEL_CORNER).Border(Theme::GOOD, 6);
    UiKit::CheckMark(selection, 56).At(Anchor::TOP_LEFT, 20, -20);
    tile._selection = &selection.GetObject();

    UiKit::Clickable(face).OnClick(tile, &MapButton::OnClickButton)->face =
        UiKit::Box(face, Theme::CLEAR, "Highlight").Rounded(Theme::PANEL_CORNER).Fill();
    return tile;
}

// Keeps the address of the map, not a copy, so the entry must outlive the tile. Map() is usable
// only after this call.
void MapButton::Refresh(const GameMenuInfo& map) {
    _map = &map;
    _imageMap->sprite = map.DefaultMapIco();
    _textNameMap->SetText(map.NameMap());
    _textLimit->Format("до {}", map.MaxCountBots());
    SetSelected(false);
}

UI_GameSelection& UI_GameSelection::Build(Widget parent, const MapGameInfo& game, Widget container, Text& description,
                                          GamesMapManager& manager) {
    // The first map stands for the whole game when the icon is picked, so a game needs at least
    // one map, and its maps should share a mode.
    const GameMenuInfo& anyMap = *game.gameMenu.front();
    const auto face = UiKit::Panel(parent, "GameTab").Flex().Row(Theme::GAP, {Theme::WIDE_GAP, 0}).Along(Align::Center);
    auto& tab = face.Add<UI_GameSelection>();
    tab._mapeInfo = &game;
    tab._description = &description;
    tab._container = &container.GetObject();
    tab._gamesMapManager = &manager;

    tab._icon = UiKit::Icon(face, MODE_ICONS[static_cast<size_t>(anyMap.GameMode())], 48);
    UiKit::Heading(face, game.nameGame);
    tab._button = UiKit::Clickable(face, "tab").OnClick(tab, &UI_GameSelection::OnClickGame);
    // The current tab is a disabled button; full alpha keeps it from looking faded.
    tab._button->disabledAlpha = 1;
    return tab;
}

// Swaps the shown maps: old tiles go first, because all tabs fill the same container, then one
// tile per map is made, filled and connected to the manager.
void UI_GameSelection::OnClickGame() {
    ClearContainer();
    GetScene().Build([this] {
        for (const GameMenuInfo* map : _mapeInfo->gameMenu) {
            MapButton& tile = MapButton::Build(*_container);
            tile.Refresh(*map);
            tile.OnButtonClicked.Listen(*_gamesMapManager,
                                        std::bind_front(&GamesMapManager::OnMapClicked, _gamesMapManager));
        }
    });
    _description->SetText(_mapeInfo->description);
    // Walks all buttons in the tab row, enabling the others and disabling this one. Any other
    // button placed in that row would be switched along with the tabs.
    for (Button* button : GetObject().Parent()->GetAllInChildren<Button>()) button->interactable = button != _button;
    // A chosen tile belonged to the container just cleared, so the choice, the caption and the
    // play button are reset with it.
    _gamesMapManager->DeselectButton();
}

void UI_GameSelection::ClearContainer() {
    Log::Info("Clear");
    for (const auto& tile : _container->Children()) {
        // Switching the tile off takes it out of the page at once, whenever Destroy gets to
        // removing it.
        tile->SetActive(false);
        tile->Destroy();
    }
}

void UI_GameSelection::Refresh(const UiPlacement&, float) {
    // No separate field says which tab is current: the colours are derived from the same flag that
    // OnClickGame sets, so the two cannot disagree.
    const bool isCurrent = !_button->interactable;
    _button->face->color = isCurrent ? Theme::RAISED : Theme::PANEL;
    _button->face->borderColor = isCurrent ? Theme::ACTION : Theme::OUTLINE;
    _icon->color = isCurrent ? Theme::ACTION : Theme::MUTED;
}

void GamesMapManager::Construct(Session::GameSessionService& session, Loading::SceneFlowService& sceneFlow) {
    _session = &session;
    _sceneFlow = &sceneFlow;
}

// Uses the play button, the caption and the first tab, which Build assigns after adding this
// component, so it has to run after Build has set them. With no games in the content there is no
// first tab and the container stays empty.
void GamesMapManager::OnCreate() {
    DeselectButton();
    if (_firstGame) _firstGame->OnClickGame();
}

void GamesMapManager::OnMapClicked(MapButton& clickedButton) {
    // Has to be read before DeselectButton clears the handle. It makes a second press on the
    // chosen tile leave nothing chosen, while a press on another tile moves the choice there.
    const bool wasSelected = _buttonMapSelect == &clickedButton;
    DeselectButton();
    if (wasSelected) return;
    _buttonMapSelect = clickedButton;
    clickedButton.SetSelected(true);
    _buttonStartGame->interactable = true;
    _choiceText->Format("{} · {}", clickedButton.Map().NameGame(), clickedButton.Map().NameMap());
    _choiceText->color = Theme::TEXT;
}

// Also works when nothing is chosen, which is how OnCreate uses it to set the starting state.
void GamesMapManager::DeselectButton() {
    if (_buttonMapSelect) _buttonMapSelect->SetSelected(false);
    _buttonMapSelect = nullptr;
    _buttonStartGame->interactable = false;
    _choiceText->SetText("Выбери карту");
    _choiceText->color = Theme::MUTED;
}

// Opens the bot page but starts no match. The list is rebuilt on each visit, so marks from an
// earlier visit are gone, and the limit comes from the map chosen now.
void GamesMapManager::ClickOnPlay() {
    if (!_buttonMapSelect) return;
    _switcher->SwitchScene(static_cast<int>(MenuPage::BotSelection));
    _menuSelectItemsGame->RefreshItemSelect();
    _menuSelectItemsGame->ShowMap(_buttonMapSelect->Map());
    _menuSelectItemsGame->RefreshMaxBots(_buttonMapSelect->Map().MaxCountBots());
}

void GamesMapManager::StartGame(const ItemList& bots) {
    const GameMenuInfo* map = _buttonMapSelect ? &_buttonMapSelect->Map() : nullptr;
    // With no tile chosen the map is null, and it is the session that accepts or refuses the
    // selection. The scene is loaded only after it accepts, so a refusal leaves the player in the
    // menu.
    if (!_session->TrySetSelection(this, map, bots)) return Log::Warning("Карта не выбрана!");
    _sceneFlow->TryLoadMap(this, map);
}

GamesMapManager& GamesMapManager::Build(const MenuFrame& frame) {
    const PageParts page = frame.TitledPage(MenuPage::Games, "Игры");
    // Not on the page, so that the first tiles exist, and their pictures are loaded, before it is visited.
    auto& manager = frame.root.Add<GamesMapManager>();
    manager._switcher = &frame.switcher;
    manager._menuSelectItemsGame = &UI_MenuSelectItemsGame::Build(frame, manager);

    page.body.Column();
    const Widget tabs = page.body.Child("Games").Height(TABS_HEIGHT).Row(Theme::WIDE_GAP).StretchAcross();
    const auto description = UiKit::Label(page.body).Tint(Theme::MUTED).Height(DESCRIPTION_HEIGHT).Centered().Wrapped();
    // One container for all tabs; each tab clears it before adding its own tiles.
    const Widget maps = page.body.Child("Maps").Flex().Row(Theme::WIDE_GAP).StretchAcross();
    // Tabs and tiles keep pointers into this list, so it must not be changed or moved while the
    // menu exists.
    for (const MapGameInfo& game : frame.Resolve<GameContent>().games) {
        UI_GameSelection& tab = UI_GameSelection::Build(tabs, game, maps, description, manager);
        if (!manager._firstGame) manager._firstGame = &tab;
    }

    const auto footer = UiKit::Panel(page.body, "Footer").Height(FOOTER_HEIGHT);
    footer.Row(Theme::WIDE_GAP, {Theme::PADDING, 0, Theme::GAP, 0});
    manager._choiceText = UiKit::Heading(footer).Flex();
    const auto play = UiKit::PrimaryButton(footer, "Играть", manager, &GamesMapManager::ClickOnPlay);
    UiKit::CaptionOf(play.Named("PlayButton").Size(320, 88)).FontSize(36);
    manager._buttonStartGame = play;
    return manager;
}

}
