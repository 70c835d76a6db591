#pragma once

namespace Engine {
class Scene;
}

// What fills the application-wide container, which belongs to the persistent scene.
namespace Orvandel {

// The parts of the engine that services and components ask for by type.
void InstallEngineServices(Engine::Scene& scene);

namespace Loading::LoadingInstaller {

inline constexpr const char* VIEW_OBJECT_NAME = "Loading Screen";
inline constexpr const char* SCENE_FLOW_HOST_NAME = "Scene Flow Host";

// The loading overlay, the scene flow, and the presenters of the settings screens.
void Install(Engine::Scene& scene);

}

namespace MenuSceneInstaller {

// The player's data, the session, the controls and the phone's services.
void Install(Engine::Scene& scene);

}

}
