#include "game/scenes/map_scene_installer.h"

#include "game/match/bots_installer.h"
#include "game/match/match_installer.h"
#include "game/player/player_installer.h"
#include "game/player/weapons/weapon_rig.h"

namespace Orvandel::Games {

// The services act each frame in the order of their bindings: the bots move, then a catch is tested, then the match
// advances, then the screens follow.
void MapSceneInstaller::InstallBindings(Engine::Scene& scene) {
    Player::BindControlsGate(scene);
    Player::BindPlayerSettings(scene);
    Player::BindPlayerInput(scene);
    Player::BindControlsHudAppearance(scene);
    Player::BindPlayer(scene);
    Player::BindControlsLocks(scene);
    Player::BindHapticsFeedback(scene);
    Player::BindVantorWeapons(scene);
    Match::BindBoost(scene);
    BindNextbots(scene);
    Match::BindMatch(scene);
    BindLoot(scene);
    Match::BindMatchExit(scene);
    Match::BindMatchStartExit(scene);
    Match::BindMatchPause(scene);
    Match::BindMatchUi(scene);
    BindRoyaleHud(scene);
}

}
