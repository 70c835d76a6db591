/*
 * Answers snap and path queries from the scene's navigation mesh, which it finds at the first
 * query and then keeps by handle.
 */
#include "game/match/nextbots/nav_mesh_query.h"

#include "engine/navigation/nav_mesh_surface.h"
#include "engine/scene/scene.h"

namespace Orvandel::Games::NextBots {

using namespace Engine;

int NavMeshQuery::AgentTypeId() {
    const NavMeshSurface* surface = Resolve();
    return surface ? surface->AgentTypeId() : HUMANOID_AGENT_TYPE;
}

bool NavMeshQuery::TrySnap(Vec3 point, float radius, Vec3& result) {
    const NavMeshSurface* surface = Resolve();
    const std::optional<Vec3> nearest = surface ? surface->Mesh().SamplePosition(point, radius) : std::nullopt;
    // Written on failure too, so a caller may ignore the return value and go on with the raw
    // point.
    result = nearest.value_or(point);
    return nearest.has_value();
}

bool NavMeshQuery::TryPath(Vec3 from, Vec3 to, NavMeshPath& path) {
    const NavMeshSurface* surface = Resolve();
    return surface && surface->Mesh().CalculatePath(from, to, path);
}

const NavMeshSurface* NavMeshQuery::Resolve() {
    // The search is repeated only while the handle is empty.
    if (!_surface) _surface = _scene.Find<NavMeshSurface>();
    return _surface.Get();
}

}
