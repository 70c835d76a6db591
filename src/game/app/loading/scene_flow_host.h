#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace Orvandel::Loading {

// What the scene flow needs of the engine.
class ISceneFlowHost {
public:
    using ProgressCallback = std::function<void(float)>;
    using DoneCallback = std::function<void(bool)>;

    virtual ~ISceneFlowHost() = default;

    virtual bool IsSceneInBuild(const std::string& sceneName) const = 0;
    virtual void Run(Engine::Routine routine) = 0;
    // Replaces the loaded scene, reporting 0..1 every frame and at last whether it worked.
    virtual Engine::Routine LoadSceneSingle(std::string sceneName, ProgressCallback onProgress,
                                            DoneCallback onDone) = 0;
    virtual Engine::Routine UnloadUnusedAssets() = 0;
    virtual void ResetTimeScale() = 0;
};

// Lives in the persistent scene, so that its routines outlast the scenes that they replace.
class SceneFlowHost final : public Engine::Component, public ISceneFlowHost {
public:
    static constexpr float NORMAL_TIME_SCALE = 1;
    static constexpr float LOADED_PROGRESS = 1;

    bool IsSceneInBuild(const std::string& sceneName) const override;
    void Run(Engine::Routine routine) override { StartRoutine(std::move(routine)); }
    Engine::Routine LoadSceneSingle(std::string sceneName, ProgressCallback onProgress, DoneCallback onDone) override;
    Engine::Routine UnloadUnusedAssets() override;
    void ResetTimeScale() override;
};

}
