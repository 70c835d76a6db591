#include "game/scenes/map_scene.h"

#include "game/app/loading/loading_screen_service.h"

namespace Orvandel {

Engine::SceneRecipe MapScene(Engine::World&, const std::string&) {
    return {[](Engine::Scene& scene) { scene.GetContainer().Resolve<Loading::LoadingScreenService>().Hide(&scene); }};
}

}
