#pragma once

namespace Engine {
class Scene;
}

namespace Orvandel::Games::MapSceneInstaller {

// Fills the container of a map scene whose objects have been built.
void InstallBindings(Engine::Scene& scene);

}
