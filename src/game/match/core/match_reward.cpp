/*
 * Pays a reward once, as experience, silver and mission progress, and then announces it.
 */
#include "game/match/core/match_reward.h"

#include "engine/core/log.h"
#include "game/app/session/game_session_service.h"
#include "game/data/catalog/game_menu_info.h"
#include "game/data/missions/task_manager.h"
#include "game/data/wallet/balance_manager.h"
#include "game/data/wallet/lvl_manager.h"

namespace Orvandel::Games::Match {

bool MatchRewardService::TryGrant(Engine::Sender sender, MatchReward reward) {
    if (_isGranted) return false;
    _granted = reward;
    // Set before the payments, so a listener that calls TryGrant during them gets false and
    // nothing is paid twice.
    _isGranted = true;
    // Has to be read before AddExperience changes it.
    _experienceInLevelBefore = _lvl.GetExperienceDo300();

    // A listener that throws must not cost the player the other payments.
    Engine::Log::Guard([&] { _lvl.AddExperience(reward.Experience); });
    Engine::Log::Guard([&] { _balance.TryAddSilver(sender, reward.Silver); });
    Engine::Log::Guard([&] { ProgressSurviveTask(reward); });
    OnRewardGrantedEvent.Raise(sender);
    return true;
}

void MatchRewardService::ProgressSurviveTask(const MatchReward& reward) {
    // Without a selected map there is no mission progress, but silver and experience are still
    // paid.
    if (!_session.HasSelectedMap()) return;
    _tasks.CheckTaskCompletion(TaskType::GameRunTime, *_session.SelectedMap(), reward.TaskProgress);
}

}
