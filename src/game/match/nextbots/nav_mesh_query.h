#pragma once

#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace Engine {
class NavMeshPath;
class NavMeshSurface;
class Scene;
}

namespace Orvandel::Games::NextBots {

// The way to the scene's navigation mesh. In a scene without one every query fails, and looks for it again.
class NavMeshQuery final {
public:
    static constexpr int HUMANOID_AGENT_TYPE = 0;

    explicit NavMeshQuery(Engine::Scene& scene) : _scene(scene) {}

    int AgentTypeId();

    // The nearest point of the mesh within the radius. On failure `result` is the point itself.
    bool TrySnap(Engine::Vec3 point, float radius, Engine::Vec3& result);

    // True for a partial path too.
    bool TryPath(Engine::Vec3 from, Engine::Vec3 to, Engine::NavMeshPath& path);

private:
    const Engine::NavMeshSurface* Resolve();

    Engine::Scene& _scene;
    Engine::Handle<Engine::NavMeshSurface> _surface;
};

}
