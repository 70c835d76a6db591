#pragma once

#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "game/app/loading/scene_flow_service.h"

namespace Orvandel::Loading {

// All that the first scene does: ask for the menu.
class BootSceneEntry final : public Engine::Component {
public:
    void Construct(SceneFlowService& sceneFlow) { _sceneFlow = &sceneFlow; }

    void OnStart() override {
        if (!_sceneFlow->TryLoadMenu(this)) Engine::Log::Error("[Boot] Не удалось начать загрузку меню.");
    }

private:
    SceneFlowService* _sceneFlow = nullptr;
};

}
