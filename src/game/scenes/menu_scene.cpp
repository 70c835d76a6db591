#include "game/scenes/menu_scene.h"

#include "game/app/loading/loading_screen_service.h"
#include "game/app/loading/persistent_menu.h"

namespace Orvandel {

Engine::SceneRecipe MenuScene(Engine::World&) {
    return {[](Engine::Scene& scene) {
        Engine::Object& root = scene.CreateObject("Menu");
        root.Add<UI_MenuCanvas>().MainMenu = root.CreateChild("MainMenu");
        root.KeepAcrossLoads();
        scene.GetContainer().Resolve<Loading::LoadingScreenService>().Hide(&scene);
    }};
}

}
