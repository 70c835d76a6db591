/*
 * Carries out the scene flow's requests on the engine's world and clock. A scene load is polled
 * once a frame, and onDone gets the result at the end.
 */
#include "game/app/loading/scene_flow_host.h"
#include "engine/render/video_memory.h"

#include "engine/audio/audio_system.h"
#include "game/app/loading/loading_steps.h"

namespace Orvandel::Loading {

using namespace Engine;

// NormalizeSceneProgress divides by this ceiling. If the two differed, the bar would stop short of
// its segment's end or reach it early.
static_assert(LoadingSteps::SCENE_LOAD_PROGRESS_CEILING == SceneLoad::READ_PROGRESS);

bool SceneFlowHost::IsSceneInBuild(const std::string& sceneName) const {
    return GetWorld().HasScene(sceneName);
}

Routine SceneFlowHost::LoadSceneSingle(std::string sceneName, ProgressCallback onProgress, DoneCallback onDone) {
    const std::shared_ptr<const SceneLoad> load = GetWorld().LoadScene(sceneName);
    while (load && !load->isDone) {
        onProgress(LoadingSteps::NormalizeSceneProgress(load->progress));
        co_await NextFrame{};
    }
    // A null load counts as a failure, just like one that reports hasFailed.
    const bool isLoaded = load && !load->hasFailed;
    if (isLoaded) onProgress(LOADED_PROGRESS);
    onDone(isLoaded);
}

Routine SceneFlowHost::UnloadUnusedAssets() {
    GetWorld().Get<AudioSystem>().ReleaseUnusedClips();
    GetWorld().Get<VideoMemory>().ReleaseUnused();
    co_await NextFrame{};
}

void SceneFlowHost::ResetTimeScale() {
    GetClock().SetTimeScale(NORMAL_TIME_SCALE);
}

}
