/*
 * Builds one mission's row and keeps it in step with its TaskInfo. Build creates the widgets once
 * and stores pointers to the parts that change; Refresh fills them with text, picture and
 * progress, and switches the row to its completed state when the target is reached. A skip goes
 * through a rewarded ad to the task manager, not straight to the row. Refresh must come before a
 * skip or a completion, since both use the task it stores.
 */
#include "game/menu/missions/mission_row.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "game/app/ads/ads_platform_rules.h"
#include "game/app/ads/rewarded_offer.h"
#include "game/data/game_content.h"
#include "game/data/missions/task_manager.h"

namespace Orvandel {

using namespace Engine;

namespace {

constexpr float PICTURE_SIZE = 88;
constexpr float PICTURE_MARGIN = 16;

const Sprite* PictureOf(const TaskInfo& task, const GameContent& content) {
    // A container is looked up only for the two opening kinds of mission. If there is none, the
    // map named by mapScene is tried, and null tells ShowSubject to use a sign instead.
    const LootContainerConfig* container = nullptr;
    if (task.TaskType == TaskType::OpenCase) container = FirstOfCollection(content.catalog.casesDatas, task.collection);
    if (task.TaskType == TaskType::OpenBox) container = FirstOfCollection(content.catalog.boxesDatas, task.collection);
    if (container) return container->icon();
    const auto map = std::ranges::find(content.maps, task.mapScene, &GameMenuInfo::NameScene);
    return map == content.maps.end() ? nullptr : map->DefaultMapIco();
}

}

UI_Task_MissionObj& UI_Task_MissionObj::Build(Widget parent, const GameCaseDataConfig& catalog) {
    const auto face = UiKit::Panel(parent, "Mission").Height(132).Row(Theme::GAP, {PICTURE_MARGIN, 0, 20, 0});
    auto& row = face.Add<UI_Task_MissionObj>();
    row._catalog = &catalog;
    row._face = face;
    row._picture =
        UiKit::Picture(UiKit::Box(face, Theme::RAISED).Rounded(Theme::CORNER).Size(PICTURE_SIZE)).Cropped().Rounded(12);

    const Widget lines = UiKit::Column(face, 6).Flex();
    row._textMission = UiKit::Label(lines).FontSize(26).Wrapped().Height(66);
    const Widget progress = UiKit::Row(lines, 12);
    row._bar = UiKit::ProgressBar(progress).Height(12).Flex();
    row._progressionText = UiKit::Caption(progress);

    const Widget reward = UiKit::Column(face, 0).Width(80).Across(Align::Center);
    const Widget amount = UiKit::Row(reward, 0);
    UiKit::Number(amount, "+").Tint(Theme::GOLD);
    row._addExpText = UiKit::Number(amount).Tint(Theme::GOLD);
    UiKit::Caption(reward, "опыта");

    const auto skip = UiKit::IconButton(face, "ad").Named("SkipMission");
    row._button = &skip.OnClick(row, &UI_Task_MissionObj::ButtonSkipTask).GetObject();
    row._compleet = &UiKit::CheckMark(face, Theme::CONTROL_HEIGHT).Named("Completed").Hidden().GetObject();

    // The lock covers the whole row and blocks presses, so the skip button cannot be used while it
    // is shown.
    const auto lock = UiKit::Box(face, Theme::GROUND.WithAlpha(0.55f), "MissionLock").Rounded(Theme::PANEL_CORNER);
    row._lockObj = &lock.Fill().Floating().Blocking().Hidden().GetObject();
    const auto plate = UiKit::Box(lock, Theme::HUD_PLATE).Rounded(Theme::CORNER).Size(PICTURE_SIZE);
    UiKit::Icon(plate.At(Anchor::LEFT, PICTURE_MARGIN), "lock").Tint(Theme::GOLD);
    return row;
}

void UI_Task_MissionObj::Refresh(TaskPtr taskInfo, TaskManager& taskManager) {
    _taskManager = &taskManager;
    // Skipping costs a rewarded ad, so platforms without ads lose the button.
    if (!Platform::AdsPlatformRules::IsSupported(GetWorld().Get<Engine::Platform>().kind)) _button->SetActive(false);
    // A completed row keeps its task and its look, whatever it is given later.
    if (_isCompleet) return;

    _taskInfo = std::move(taskInfo);
    _addExpText->Format("{}", _taskInfo->AddExp);
    _textMission->Format("{} {}", _taskInfo->TaskText, _taskInfo->Name);
    ShowSubject();
    ShowProgress(_taskInfo->Progression);
    if (_taskInfo->Progression >= _taskInfo->MaxProgression) MissionCompleet();
}

// The container that is to be opened or the map that is to be played, or else a sign for the kind of mission.
void UI_Task_MissionObj::ShowSubject() {
    const TaskType type = _taskInfo->TaskType;
    const Sprite* subject = PictureOf(*_taskInfo, GetScene().GetContainer().Resolve<GameContent>());
    const char* sign = type == TaskType::Crafting ? "icons/craft" : "icons/missions";
    _picture->sprite = subject ? subject : &GetWorld().Get<Assets>().GetSprite(sign);
    // The tint carries the rarity of a crafting mission; other pictures need white to keep their
    // own colours.
    _picture->color = type == TaskType::Crafting ? _catalog->ColorOf(_taskInfo->typeRare) : Theme::WHITE;
    _picture->GetRect().Stretch(subject ? 4 : 20);
}

void UI_Task_MissionObj::ShowProgress(int progress) {
    const int target = _taskInfo->MaxProgression;
    _progressionText->Format("{}|{}", progress, target);
    // For 3 of 4 this gives 0.75. A target of 0 cannot be divided by, so the bar is then shown
    // full.
    _bar->value = target > 0 ? static_cast<float>(progress) / static_cast<float>(target) : 1;
}

void UI_Task_MissionObj::MissionCompleet() {
    _button->SetActive(false);
    _compleet->SetActive(true);
    _face->borderColor = Theme::GOOD;
    // Shows the full target even if Progression ran past it or has not got there yet.
    ShowProgress(_taskInfo->MaxProgression);
    _isCompleet = true;
}

void UI_Task_MissionObj::LockingTask(bool isLock) {
    Log::Info("Lock Task UI -s{}", isLock ? "True" : "False");
    _lockObj->SetActive(isLock);
}

void UI_Task_MissionObj::ButtonSkipTask() {
    Ads::OfferRewarded(*this, &UI_Task_MissionObj::RewardCompletTask, "Реклама для пропуска задачи еще не загружена!");
}

void UI_Task_MissionObj::RewardCompletTask() {
    // Reports the whole target as progress, which covers what is left from any starting point. The
    // row itself changes only when the page calls Refresh.
    _taskManager->CheckTaskCompletion(_taskInfo, _taskInfo->MaxProgression);
}

}
