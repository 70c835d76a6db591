/*
 * Converts the progress of single stages into positions on the whole bar.
 */
#include "game/app/loading/loading_steps.h"

#include "engine/core/math.h"

namespace Orvandel::Loading::LoadingSteps {

float NormalizeSceneProgress(float asyncProgress) {
    return Engine::Clamp01(asyncProgress / SCENE_LOAD_PROGRESS_CEILING);
}

float MapSegment(float fraction, float from, float to) {
    return Engine::Lerp(from, to, fraction);
}

// Three of seven steps give 0.4 + 3/7 * 0.55, about 0.64; with no steps the stage counts as done.
float MenuInitProgress(float completedSteps, int totalSteps) {
    if (totalSteps <= 0) return MENU_INIT_TO;
    return MapSegment(completedSteps / static_cast<float>(totalSteps), MENU_INIT_FROM, MENU_INIT_TO);
}

}
