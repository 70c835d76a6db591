#pragma once

#include "engine/navigation/nav_mesh.h"
#include "engine/scene/component.h"

namespace Engine {

// Puts a map's navigation mesh in its scene, to be found with `Scene::Find`.
class NavMeshSurface : public Component {
public:
    // `tile` is a baked map's `navMesh`, and is copied.
    explicit NavMeshSurface(std::span<const std::uint8_t> tile) : _mesh(tile) {}

    NavMesh& Mesh() { return _mesh; }
    const NavMesh& Mesh() const { return _mesh; }

    // Every map is baked for the one kind of agent.
    int AgentTypeId() const { return 0; }

private:
    NavMesh _mesh;
};

}
