#pragma once

#include <string_view>

// The milestones of the loading bar and their captions, shared by everybody who reports to it.
namespace Orvandel::Loading::LoadingSteps {

// A scene's load waits at this progress until the scene takes over.
inline constexpr float SCENE_LOAD_PROGRESS_CEILING = 0.9f;

inline constexpr float SHELL_SCENE_TO = 0.3f;
inline constexpr float UNLOAD_TO = 0.4f;
inline constexpr float MENU_SCENE_TO = 0.4f;
inline constexpr float MENU_INIT_FROM = 0.4f;
inline constexpr float MENU_INIT_TO = 0.95f;
inline constexpr int MENU_INIT_STEP_COUNT = 7;
inline constexpr float MAP_SCENE_TO = 0.7f;
inline constexpr float MODE_ACTIVATED_PROGRESS = 0.8f;
inline constexpr float BOTS_SPAWNED_PROGRESS = 0.9f;
inline constexpr float READY_PROGRESS = 1;

// An overlay that nobody has hidden this long after its latest Show hides itself.
inline constexpr float FAIL_OPEN_SECONDS = 20;

inline constexpr std::string_view MENU_SCENE_LABEL = "Загрузка меню";
inline constexpr std::string_view MENU_RETURN_LABEL = "Возвращение в меню";
inline constexpr std::string_view UNLOAD_LABEL = "Освобождение памяти";
inline constexpr std::string_view MAP_SCENE_LABEL = "Загрузка карты";
inline constexpr std::string_view MODE_ACTIVATE_LABEL = "Подготовка режима";
inline constexpr std::string_view BOTS_SPAWN_LABEL = "Некстботы на местах";
inline constexpr std::string_view READY_LABEL = "Готово";

inline constexpr std::string_view AVATARS_LABEL = "Аватары";
inline constexpr std::string_view BALANCE_LABEL = "Баланс";
inline constexpr std::string_view INVENTORY_LABEL = "Инвентарь и сохранения";
inline constexpr std::string_view MARKET_LABEL = "Маркет";
inline constexpr std::string_view PROFILE_LABEL = "Профиль";
inline constexpr std::string_view BATTLE_PASS_LABEL = "Батл-пасс";
inline constexpr std::string_view MISSIONS_LABEL = "Задания";

float NormalizeSceneProgress(float asyncProgress);
float MapSegment(float fraction, float from, float to);
float MenuInitProgress(float completedSteps, int totalSteps);

}
