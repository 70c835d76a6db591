/*
 * Switches a mode's group on or off together with the extra objects tied to it.
 */
#include "game/match/modes/game_mode_controller.h"

namespace Orvandel {

void GameModeController::Activate(const GameModeContext& context) {
    // The points go in before the group is activated, because a spawner reads them in its OnStart.
    if (_botSpawner && context.SpawnPoints) _botSpawner->SetPoints(*context.SpawnPoints);
    SetActive(true);
}

void GameModeController::SetActive(bool state) {
    GetObject().SetActive(state);
    for (const auto& extra : _extraObjects) {
        if (extra) extra->SetActive(state);
    }
}

}
